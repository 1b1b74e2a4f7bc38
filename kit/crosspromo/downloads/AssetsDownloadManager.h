#pragma once

#include "kit/crosspromo/downloads/AssetRequest.h"
#include "kit/crosspromo/downloads/MinPriorityQueue.h"
#include "kit/crosspromo/queues/AdData.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Tavelund::CrossPromo {

// Fetches creative files ahead of time: one request per address shared by every promotion that
// needs it, at most MaximumActiveDownloads at once, waiting requests by lowest priority.
// Lock order: a queue's lock, then this manager's request lock; never the other way.
class AssetsDownloadManager : public std::enable_shared_from_this<AssetsDownloadManager> {
public:
    using Succeeded = std::function<void(const std::string& fileUrl, const std::string& destinationPath)>;
    using Failed = std::function<void(const std::string& fileUrl)>;
    // Starts one download on the main thread; reports on the main thread or inside the call.
    using Downloader = std::function<void(const std::string& url, Succeeded succeeded, Failed failed)>;

    struct Readiness {
        bool host;
        bool content;
    };

    AssetsDownloadManager() = default;
    AssetsDownloadManager(const AssetsDownloadManager&) = delete;
    AssetsDownloadManager& operator=(const AssetsDownloadManager&) = delete;

    void SetDownloader(Downloader downloader);

    void QueueAssetDownload(
        const std::string& remoteUrl, bool isContent, const std::shared_ptr<AdData>& element, int priority);
    // A request with exactly this address waits to start.
    bool IsQueued(const std::string& remoteUrl) const;
    // The element already waits for this file, or the file's download failed.
    bool IsPending(const std::string& remoteUrl, const AdData& element) const;
    // The request for this address failed; it is skipped until a new waterfall arrives.
    bool IsFailed(const std::string& remoteUrl) const;
    // Forgets failed requests, so the next ask for their address downloads again.
    void RetryFailedDownloads();
    void StopAllDownloads();

    int MaximumActiveDownloads() const;
    void SetMaximumActiveDownloads(int maximum);
    int ActiveDownloads() const;
    // Addresses whose downloads have started and not yet reported.
    std::vector<std::string> RunningDownloads() const;
    std::optional<float> WaitingPriority(const std::string& remoteUrl) const;

    // The element's files as the download callbacks wrote them, read under the request lock.
    Readiness ReadyState(const AdData& element) const;
    std::string LocalHostAssetUrl(const AdData& element) const;
    std::string LocalContentAssetUrl(const AdData& element) const;

private:
    void ProcessNextQueueElement();
    void StartDownload(const std::shared_ptr<AssetRequest>& request);
    void OnDownloadSucceeded(
        const std::string& requestUrl, const std::string& fileUrl, const std::string& destinationPath);
    void OnDownloadFailed(const std::string& requestUrl, const std::string& fileUrl);
    static void WritePath(AdData& element, bool isContent, const std::string& path);

    mutable std::recursive_mutex requestLock_;
    std::map<std::string, std::shared_ptr<AssetRequest>> requests_;
    MinPriorityQueue<AssetRequest> queue_;
    int activeDownloads_ = 0;
    int maximumActiveDownloads_ = 3;
    Downloader downloader_;
};

} // namespace Tavelund::CrossPromo
