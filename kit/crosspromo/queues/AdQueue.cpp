/*
 * Chooses which promotion a placement shows next and asks for missing creative files ahead of
 * time. Selection first serves promotions that were passed over for lack of files and have them
 * now, then walks the rotation from currentAdIndex_. Advance moves the rotation on and triggers
 * the prefetch, which walks the queue from its front regardless of the rotation. Both depend on
 * the service for the show filter and the download state, and find nothing to do once it is gone.
 */
#include "kit/crosspromo/queues/AdQueue.h"

#include "kit/crosspromo/downloads/AssetsDownloadManager.h"
#include "kit/crosspromo/service/CrossPromoService.h"

#include "kit/core/logging/Log.h"

#include <algorithm>

namespace Tavelund::CrossPromo {

using Logging::Log;

AdQueue::AdQueue(std::string placementId, std::weak_ptr<CrossPromoService> service)
    : placementId_(std::move(placementId)), service_(std::move(service))
{
}

void AdQueue::Add(std::shared_ptr<AdData> element)
{
    std::lock_guard lock(queueLock_);
    // Elements are only ever appended, so the stored indexes keep naming the same promotions. The
    // pointer must not be null, as the scans dereference it.
    queue_.push_back(std::move(element));
}

bool AdQueue::CanShow(const AdData& element) const
{
    auto service = service_.lock();
    return service &&
        service->CanShowAd(
            AdFilterArgs { element.internalIdentifier, element.internalIdentifier, {}, {}, element.name });
}

bool AdQueue::IsAdReadyAtIndex(int index, bool requireHostContent, bool requireAssetContent, bool addToNotReady)
{
    const AdData& element = *queue_[index];
    // An empty address counts as ready in ReadyState because no file is needed, so a caller that
    // requires the content has to be refused here.
    if ((requireHostContent && element.remoteHostAssetUrl.empty()) ||
        (requireAssetContent && element.remoteContentAssetUrl.empty()))
        return false;
    if (!CanShow(element)) return false;
    auto service = service_.lock();
    const auto ready = service->DownloadManager().ReadyState(element);
    if (ready.host && ready.content) return true;
    // Only missing files lead here. A promotion refused by the filter or lacking a required
    // address is not remembered for later.
    if (addToNotReady) notReadyElements_.push_back(index);
    return false;
}

std::shared_ptr<AdData> AdQueue::GetNextReadyQueueElement(bool requireHostContent, bool requireAssetContent)
{
    std::lock_guard lock(queueLock_);
    const int count = static_cast<int>(queue_.size());
    // Until one promotion has been ready, the whole queue is probed without recording anything, so
    // early calls do not fill notReadyElements_. Once set, the flag stays set.
    if (!isAnyAdReady_) {
        for (int index = 0; index < count && !isAnyAdReady_; ++index)
            isAnyAdReady_ = IsAdReadyAtIndex(index, requireHostContent, requireAssetContent, false);
        if (!isAnyAdReady_) return nullptr;
    }
    // Advance lets the index run past the end; with 3 elements, index 3 becomes 0 here.
    if (currentAdIndex_ >= count) currentAdIndex_ = 0;
    // Say index 1 of 3 lacks its files: it is recorded, the rotation moves to 2 and returns that
    // one. When the files arrive, a later call returns 1 from this loop and removes it from the
    // list, while currentAdIndex_ stays at 2.
    for (auto late = notReadyElements_.begin(); late != notReadyElements_.end(); ++late) {
        const int index = *late;
        if (IsAdReadyAtIndex(index, requireHostContent, requireAssetContent, false)) {
            notReadyElements_.erase(late);
            return queue_[index];
        }
    }
    if (count == 0) return nullptr;
    for (int steps = 0;;) {
        // Recorded indexes were tested just above, and passing over them also keeps an index from
        // being recorded twice.
        const bool skipped =
            std::find(notReadyElements_.begin(), notReadyElements_.end(), currentAdIndex_) != notReadyElements_.end();
        if (!skipped && IsAdReadyAtIndex(currentAdIndex_, requireHostContent, requireAssetContent, true))
            return queue_[currentAdIndex_];
        currentAdIndex_ = (currentAdIndex_ + 1) % count;
        // Ends after one full round, so a queue with nothing to show cannot loop forever.
        if (++steps >= count) return nullptr;
    }
}

bool AdQueue::IsNextAdAvailable(bool requireHostContent, bool requireAssetContent)
{
    return GetNextReadyQueueElement(requireHostContent, requireAssetContent) != nullptr;
}

void AdQueue::Advance()
{
    std::lock_guard lock(queueLock_);
    ++currentAdIndex_;
    // Takes queueLock_ a second time on this thread, which needs the recursive mutex.
    QueueNextAdForDownload();
}

// Asks for the files of at most one promotion per call, both content and host page if both are
// missing. When one of the two is already pending, the other is still requested.
void AdQueue::QueueNextAdForDownload()
{
    std::lock_guard lock(queueLock_);
    auto service = service_.lock();
    if (!service) return;
    auto& downloads = service->DownloadManager();
    for (const auto& element : queue_) {
        const auto ready = downloads.ReadyState(*element);
        if (ready.host && ready.content) continue;
        // Files are not fetched for a promotion that the filter refuses at the moment.
        if (!CanShow(*element)) continue;
        // A promotion already waiting for its files, or whose file failed, is passed over: the
        // prefetch goes on with the next one instead of piling onto that request.
        bool queued = false;
        if (!ready.content && !downloads.IsPending(element->remoteContentAssetUrl, *element)) {
            downloads.QueueAssetDownload(element->remoteContentAssetUrl, true, element, 2);
            queued = true;
        }
        if (!ready.host && !downloads.IsPending(element->remoteHostAssetUrl, *element)) {
            downloads.QueueAssetDownload(element->remoteHostAssetUrl, false, element, 2);
            return;
        }
        if (queued) return;
    }
}

void AdQueue::StartDownloadingAssets(int adsDownloadedInAdvance)
{
    Log::InfoFormat("[CP] Starting assets prewarm for placement {0}", placementId_);
    int count;
    {
        std::lock_guard lock(queueLock_);
        count = static_cast<int>(queue_.size());
    }
    // Each round makes its promotion pending, so the next round moves on: with 2 in advance and a
    // queue of A, B, C, none of them ready or sharing files, the first asks for A and the second
    // for B. The lock is released between rounds, and a count of zero or less requests nothing.
    for (int i = 0; i < std::min(adsDownloadedInAdvance, count); ++i)
        QueueNextAdForDownload();
}

int AdQueue::CurrentAdIndex() const
{
    std::lock_guard lock(queueLock_);
    return currentAdIndex_;
}

std::vector<int> AdQueue::NotReadyElements() const
{
    std::lock_guard lock(queueLock_);
    // Hands out a copy, since the list can change as soon as the lock is released.
    return notReadyElements_;
}

size_t AdQueue::Count() const
{
    std::lock_guard lock(queueLock_);
    return queue_.size();
}

} // namespace Tavelund::CrossPromo
