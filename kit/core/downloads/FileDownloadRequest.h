#pragma once

#include "kit/core/downloads/FileDownloaderStatusCode.h"
#include "kit/core/downloads/TargetDirectory.h"
#include "kit/core/web/CoreWebClient.h"

#include "base/Event.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Tavelund::Web {

// One file downloaded to a full path. The body goes to a temporary name beside the destination
// and is renamed into place only once complete. Ends exactly once: Completed set, one of
// Succeded or Failed raised, then Executed. Held by shared pointer while it runs.
class FileDownloadRequest : public std::enable_shared_from_this<FileDownloadRequest> {
public:
    static constexpr int DefaultTimeout = 60000;
    static bool DispatchEventsToMainThreadByDefault;

    static std::shared_ptr<FileDownloadRequest> Create(
        std::string url, std::string destinationPath, int timeout = DefaultTimeout);
    static std::shared_ptr<FileDownloadRequest> Create(std::string url, const std::string& relativePath,
        Utility::TargetDirectory target, int timeout = DefaultTimeout);
    // `relativePath` must stay inside `target`; any other path makes a request that fails at its
    // start without fetching. Named by the last segment of the address's path.
    static std::shared_ptr<FileDownloadRequest> Create(
        std::string url, Utility::TargetDirectory target, int timeout = DefaultTimeout);

    const std::string fileUrl;
    const std::string destinationPath;

    base::Event<float> DownloadProgressChangedTo;
    base::Event<> DownloadProgressChanged;
    base::Event<> Succeded;
    base::Event<> Failed;
    base::Event<> Executed;

    float DownloadProgress = 0;
    bool OverwriteIfExists = false;
    bool Completed = false;
    std::string Error;
    int StatusCode = 0;
    bool DispatchEventsInMainThread = DispatchEventsToMainThreadByDefault;

    CoreWebClient& WebClient() { return *webClient; }
    const CoreWebClient& WebClient() const { return *webClient; }

    void StartDownload();
    void CancelDownload() { webClient->CancelAsync(); }

    // Ends the request as failed; code 0 is reported as 1. Ignored once it has ended.
    void FailRequest(std::string message, FileDownloaderStatusCode code);

private:
    friend class FileDownloadProcessor;

    FileDownloadRequest(std::string url, std::string destinationPath, int timeout);

    // Claims the request's single ending; false when it has already ended.
    bool TryEnd();
    void DispatchFailure(std::string message, FileDownloaderStatusCode code);
    void Dispatch(std::function<void()> action);
    void ReportProgress(int percentage);
    void OnTransferCompleted(const net::HttpResponse& answer);
    void Succeed();

    std::shared_ptr<CoreWebClient> webClient = std::make_shared<CoreWebClient>();
    std::string temporaryPath;
    // Set when the requested name would leave its target folder: the request fails at start.
    std::string pathError_;
    std::atomic<bool> ended { false };
    std::atomic<int> lastPercentage { -1 };
};

} // namespace Tavelund::Web
