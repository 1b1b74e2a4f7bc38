/*
 * Downloads creative files and writes each local path into the promotions that asked for it.
 * QueueAssetDownload joins or creates the request for an address, ProcessNextQueueElement moves
 * one waiting request into a free slot, and StartDownload hands it to the downloader on the main
 * thread. The success and failure callbacks free the slot and start the next request, which keeps
 * the queue moving. The requests and the slot count are guarded by requestLock_, while the waiting
 * queue has a lock of its own.
 */
#include "kit/crosspromo/downloads/AssetsDownloadManager.h"

#include "kit/core/logging/Log.h"
#include "kit/core/threads/ThreadUtility.h"

#include "platform/engine/loop/Trace.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Tavelund::CrossPromo {

using Logging::Log;
using Utility::ThreadUtility;

void AssetsDownloadManager::SetDownloader(Downloader downloader)
{
    // StartDownload copies the downloader when it schedules a start, so a replacement affects
    // later starts only.
    std::lock_guard lock(requestLock_);
    downloader_ = std::move(downloader);
}

void AssetsDownloadManager::WritePath(AdData& element, bool isContent, const std::string& path)
{
    (isContent ? element.localContentAssetUrl : element.localHostAssetUrl) = path;
}

// A known address gains another asker instead of a second download. Its request may be finished,
// waiting, running or failed, and only a waiting one has its priority changed. A failed request
// has left the queue and is not started again here; RetryFailedDownloads has to erase it first.
void AssetsDownloadManager::QueueAssetDownload(
    const std::string& remoteUrl, bool isContent, const std::shared_ptr<AdData>& element, int priority)
{
    std::lock_guard lock(requestLock_);
    auto found = requests_.find(remoteUrl);
    if (found != requests_.end()) {
        auto& request = *found->second;
        // The same promotion can ask for one address both as host page and as content, so the pair
        // is compared, not the element alone.
        const bool asked = std::any_of(request.elements.begin(), request.elements.end(),
            [&](const AssetRequest::Asker& asker) { return asker.element == element && asker.isContent == isContent; });
        if (!asked) request.elements.push_back({ element, isContent });
        if (!request.localUrl.empty()) {
            // The file has already arrived, and no further callback will come for this asker, so
            // the path is written at once.
            WritePath(*element, isContent, request.localUrl);
        } else if (auto waiting = queue_.GetPriority(found->second.get()); waiting && !request.isBeingDownloaded) {
            // Each further ask moves a waiting request forward, since a lower number starts
            // sooner. With a waiting priority of 2 and a new ask at 2, the result is min(1, 1) =
            // 1; a third ask at 2 gives min(0.5, 1) = 0.5.
            queue_.UpdatePriority(found->second, std::min(*waiting * 0.5f, static_cast<float>(priority) * 0.5f));
        }
    } else {
        auto request = std::make_shared<AssetRequest>();
        request->remoteUrl = remoteUrl;
        request->isContent = isContent;
        request->elements.push_back({ element, isContent });
        requests_.emplace(remoteUrl, request);
        queue_.Enqueue(request, static_cast<float>(priority));
    }
    ProcessNextQueueElement();
}

bool AssetsDownloadManager::IsQueued(const std::string& remoteUrl) const
{
    // Works on a copy of the queue, so the queue's lock is not held during the comparison. A
    // request that has started is no longer in it.
    for (const auto& request : queue_.Snapshot()) {
        if (request->remoteUrl == remoteUrl) return true;
    }
    return false;
}

bool AssetsDownloadManager::IsPending(const std::string& remoteUrl, const AdData& element) const
{
    std::lock_guard lock(requestLock_);
    auto found = requests_.find(remoteUrl);
    if (found == requests_.end()) return false;
    const auto& request = *found->second;
    // A failure counts as pending for every element, even one that never asked, which makes the
    // prefetch pass over the address. Otherwise the element must be among the askers of a file
    // that has not arrived.
    return request.failed ||
        (request.localUrl.empty() &&
            std::any_of(request.elements.begin(), request.elements.end(),
                [&](const AssetRequest::Asker& asker) { return asker.element.get() == &element; }));
}

bool AssetsDownloadManager::IsFailed(const std::string& remoteUrl) const
{
    std::lock_guard lock(requestLock_);
    auto found = requests_.find(remoteUrl);
    return found != requests_.end() && found->second->failed;
}

void AssetsDownloadManager::RetryFailedDownloads()
{
    std::lock_guard lock(requestLock_);
    // Erasing the whole entry also drops its list of askers, so each promotion has to ask again.
    std::erase_if(requests_, [](const auto& entry) { return entry.second->failed; });
}

void AssetsDownloadManager::StopAllDownloads()
{
    // Drops only the requests that still wait; downloads that have started run on and report as
    // usual.
    queue_.Clear();
}

int AssetsDownloadManager::MaximumActiveDownloads() const
{
    std::lock_guard lock(requestLock_);
    return maximumActiveDownloads_;
}

void AssetsDownloadManager::SetMaximumActiveDownloads(int maximum)
{
    std::lock_guard lock(requestLock_);
    maximumActiveDownloads_ = maximum;
}

int AssetsDownloadManager::ActiveDownloads() const
{
    std::lock_guard lock(requestLock_);
    return activeDownloads_;
}

std::vector<std::string> AssetsDownloadManager::RunningDownloads() const
{
    std::lock_guard lock(requestLock_);
    std::vector<std::string> running;
    for (const auto& [url, request] : requests_) {
        // isBeingDownloaded stays true once set, so a finished download is recognised by its local
        // path or its failed flag.
        if (request->isBeingDownloaded && request->localUrl.empty() && !request->failed) running.push_back(url);
    }
    return running;
}

std::optional<float> AssetsDownloadManager::WaitingPriority(const std::string& remoteUrl) const
{
    std::lock_guard lock(requestLock_);
    auto found = requests_.find(remoteUrl);
    // Empty both for an unknown address and for a request that has already left the queue.
    return found == requests_.end() ? std::nullopt : queue_.GetPriority(found->second.get());
}

AssetsDownloadManager::Readiness AssetsDownloadManager::ReadyState(const AdData& element) const
{
    // Both flags are read under one hold of the lock, so they describe the same moment.
    std::lock_guard lock(requestLock_);
    return { element.HostAssetReady(), element.ContentAssetReady() };
}

std::string AssetsDownloadManager::LocalHostAssetUrl(const AdData& element) const
{
    // Returned by value, because a reference would be read after the lock is released.
    std::lock_guard lock(requestLock_);
    return element.localHostAssetUrl;
}

std::string AssetsDownloadManager::LocalContentAssetUrl(const AdData& element) const
{
    std::lock_guard lock(requestLock_);
    return element.localContentAssetUrl;
}

// Callers must hold requestLock_, since the slot count is read and changed here. One call starts
// at most one request: with a maximum of 3 and three running, a fourth waits until a report brings
// the count down to 2.
void AssetsDownloadManager::ProcessNextQueueElement()
{
    if (activeDownloads_ >= maximumActiveDownloads_ || queue_.Count() == 0) return;
    auto next = queue_.TryDequeue();
    // The queue can be empty despite the count above, because StopAllDownloads clears it without
    // taking requestLock_.
    if (!next) return;
    ++activeDownloads_;
    (*next)->isBeingDownloaded = true;
    StartDownload(*next);
}

void AssetsDownloadManager::StartDownload(const std::shared_ptr<AssetRequest>& request)
{
    // The callbacks hold a weak pointer and their own copy of the address, so a late report does
    // nothing once the manager is gone. If the start runs at once and the downloader reports
    // inside the call, the callback takes requestLock_ again on the same thread, which is why that
    // mutex is recursive.
    std::weak_ptr<AssetsDownloadManager> weak = weak_from_this();
    const std::string url = request->remoteUrl;
    auto start = [weak, url, downloader = downloader_] {
        if (!downloader) return;
        engine::Trace::Emit("crosspromo.download", { { "url", url } });
        downloader(
            url,
            [weak, url](const std::string& fileUrl, const std::string& destinationPath) {
                if (auto self = weak.lock()) self->OnDownloadSucceeded(url, fileUrl, destinationPath);
            },
            [weak, url](const std::string& fileUrl) {
                if (auto self = weak.lock()) self->OnDownloadFailed(url, fileUrl);
            });
    };
    // The assets service is only used from the main thread; prefetches also start on Java threads.
    ThreadUtility::ExecuteOnMainThread(start);
}

void AssetsDownloadManager::OnDownloadSucceeded(
    const std::string& requestUrl, const std::string& fileUrl, const std::string& destinationPath)
{
    std::lock_guard lock(requestLock_);
    Log::InfoFormat("[CP] Received asset {0} {1}", fileUrl, destinationPath);
    auto found = requests_.find(fileUrl);
    // The downloader may report another address than the one requested, so the requested one
    // serves as the fallback key.
    if (found == requests_.end()) found = requests_.find(requestUrl);
    if (found != requests_.end()) {
        auto& request = *found->second;
        request.localUrl = destinationPath;
        // Covers those who joined while the download was running, as their entries were added to
        // the same request.
        for (const auto& asker : request.elements)
            WritePath(*asker.element, asker.isContent, destinationPath);
    } else {
        Log::WarningFormat("[CP] Could not find matching request for url {0}", fileUrl);
    }
    // The slot is freed even when no request matched; otherwise the limit would shrink for good.
    // It must happen before the next start, which checks the count.
    --activeDownloads_;
    ProcessNextQueueElement();
}

void AssetsDownloadManager::OnDownloadFailed(const std::string& requestUrl, const std::string& fileUrl)
{
    std::lock_guard lock(requestLock_);
    --activeDownloads_;
    Log::ErrorFormat("[CP] Could not download asset {0}", fileUrl.empty() ? requestUrl : fileUrl);
    // Looked up by the requested address, because the reported one may be empty. The flag keeps
    // the entry in place so that IsPending and IsFailed can see it.
    if (auto found = requests_.find(requestUrl); found != requests_.end()) found->second->failed = true;
    ProcessNextQueueElement();
}

} // namespace Tavelund::CrossPromo
