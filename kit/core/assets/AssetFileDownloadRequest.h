/*
 * Declares a cache download built on a FileDownloadRequest, which does the transfer while this
 * class handles naming, sidecar and outcome. Create it through Create, call StartDownload once and
 * read the result in the callbacks or after IsDone.
 */
#pragma once

#include "kit/core/assets/IAssetFileDownloadRequest.h"
#include "kit/core/downloads/FileDownloadRequest.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tavelund::Assets {

// One file downloaded into the cache: on success it writes the sidecar and gives the file the
// extension of its content type, replacing an older copy and its sidecar.
class AssetFileDownloadRequest : public IAssetFileDownloadRequest,
                                 public std::enable_shared_from_this<AssetFileDownloadRequest> {
public:
    static std::shared_ptr<AssetFileDownloadRequest> Create(
        const std::string& url, const std::string& relativeSavePath, uint32_t version, int timeout);

    bool IsDone() const override { return isDone; }
    bool IsSuccessful() const override { return isSuccessful; }
    // Zero until SetStatusCode or Finalize sets it.
    int StatusCode() const override { return statusCode; }
    void SetStatusCode(int code) override { statusCode = code; }
    std::string Error() const override { return fileDownloadRequest->Error; }
    // The full path in the cache; before success it has no extension yet.
    std::string DestinationPath() const override;
    // Relative to the cache directory, with the extension; empty until the download has succeeded.
    std::string DownloadedFileLocation() const override { return downloadedFileLocation; }
    std::string FileUrl() const override { return fileDownloadRequest->fileUrl; }

    void StartDownload(ProgressCallback progress, FileRequestCallback succeeded, FileRequestCallback failed) override;
    void StartDownload() override { StartDownload({}, {}, {}); }
    void CancelDownload() override { fileDownloadRequest->CancelDownload(); }
    void Finalize(bool success);

    // The reference is valid only as long as this request or another owner keeps the transfer
    // object.
    Web::FileDownloadRequest& FileDownload() { return *fileDownloadRequest; }

    // The extension for a content type, by exact comparison.
    static std::string ExtensionForContentType(const std::optional<std::string>& contentType);

private:
    AssetFileDownloadRequest(
        const std::string& url, const std::string& relativeSavePath, uint32_t version, int timeout);

    void OnDownloadSucceeded();
    void OnDownloadFailed();
    bool StoreWithExtension(const std::string& previousExtension, const std::string& extension);
    void ReleaseFileDownload();

    // While a download runs, its handlers hold this request in turn; ReleaseFileDownload breaks
    // that cycle.
    std::shared_ptr<Web::FileDownloadRequest> fileDownloadRequest;
    // The save path as given by the caller; the extension is added once the file is stored.
    std::string relativeSavePath;
    uint32_t version;
    bool isDone = false;
    bool isSuccessful = false;
    int statusCode = 0;
    std::string downloadedFileLocation;
    // Stays true after the end, so a request cannot be started twice.
    bool downloadStarted = false;
    // Both callbacks are emptied when the download ends, whichever of them is called.
    FileRequestCallback successCallback;
    FileRequestCallback failureCallback;
};

} // namespace Tavelund::Assets
