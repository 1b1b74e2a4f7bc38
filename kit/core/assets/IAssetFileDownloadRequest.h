/*
 * Contract for one file being fetched from a URL to a destination path: a caller starts it, with
 * or without callbacks, and can then poll its state, status code and error or cancel it.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Tavelund::Assets {

class IAssetFileDownloadRequest;

using ProgressCallback = std::function<void(float)>;
// Called with the file request, or with none when there is no request to report.
using FileRequestCallback = std::function<void(const std::shared_ptr<IAssetFileDownloadRequest>&)>;

class IAssetFileDownloadRequest {
public:
    virtual ~IAssetFileDownloadRequest() = default;
    virtual bool IsDone() const = 0;
    virtual bool IsSuccessful() const = 0;
    virtual int StatusCode() const = 0;
    virtual void SetStatusCode(int code) = 0;
    virtual std::string Error() const = 0;
    virtual std::string DestinationPath() const = 0;
    virtual std::string DownloadedFileLocation() const = 0;
    virtual std::string FileUrl() const = 0;
    // Both outcome callbacks share one type, so swapping succeeded and failed compiles without
    // complaint.
    virtual void StartDownload(
        ProgressCallback progress, FileRequestCallback succeeded, FileRequestCallback failed) = 0;
    virtual void StartDownload() = 0;
    virtual void CancelDownload() = 0;
};

} // namespace Tavelund::Assets
