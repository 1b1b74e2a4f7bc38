#pragma once

#include "kit/crosspromo/queues/AdData.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Tavelund::CrossPromo {

class CrossPromoService;

// The rotating queue of one placement: which promotion is shown next, which were skipped only
// because their files were missing, and the prefetch of their creative files.
class AdQueue {
public:
    AdQueue(std::string placementId, std::weak_ptr<CrossPromoService> service);

    const std::string& PlacementId() const { return placementId_; }

    void Add(std::shared_ptr<AdData> element);

    std::shared_ptr<AdData> GetNextReadyQueueElement(bool requireHostContent, bool requireAssetContent);
    bool IsNextAdAvailable(bool requireHostContent, bool requireAssetContent);
    // One step on in the rotation, then the prefetch of the next promotion's files.
    void Advance();
    void QueueNextAdForDownload();
    void StartDownloadingAssets(int adsDownloadedInAdvance);

    int CurrentAdIndex() const;
    std::vector<int> NotReadyElements() const;
    size_t Count() const;

private:
    bool IsAdReadyAtIndex(int index, bool requireHostContent, bool requireAssetContent, bool addToNotReady);
    bool CanShow(const AdData& element) const;

    std::string placementId_;
    std::weak_ptr<CrossPromoService> service_;
    std::vector<std::shared_ptr<AdData>> queue_;
    int currentAdIndex_ = 0;
    std::vector<int> notReadyElements_;
    mutable std::recursive_mutex queueLock_;
    bool isAnyAdReady_ = false;
};

} // namespace Tavelund::CrossPromo
