/*
 * Sorts a unit's waterfall entries into one queue per placement and answers availability, ad and
 * advance requests from those queues. SetWaterfallsData builds the new queues in a local map,
 * swaps it in under the lock and then starts the downloads. Lookups copy a queue's shared pointer
 * out under the same lock and use it afterwards, so a replaced queue lives until its last user
 * lets go. The unit counts as available only once a list has been taken in without an error.
 */
#include "kit/crosspromo/service/AdUnitControllerBase.h"

#include "kit/crosspromo/downloads/AssetsDownloadManager.h"
#include "kit/crosspromo/service/CrossPromoService.h"

#include "kit/core/logging/Exceptions.h"
#include "kit/core/logging/Log.h"

#include <stdexcept>

namespace Tavelund::CrossPromo {

using Logging::Log;

void AdUnitControllerBase::SetWaterfallsData(const std::vector<WaterfallEntry>& entries)
{
    const std::string unit = ToString(SupportedAdUnit());
    Log::InfoFormat("[CP] Received waterfalls for {0}. Entries: {1}", unit, entries.size());
    std::map<std::string, std::shared_ptr<AdQueue>> queues;
    std::exception_ptr failure;
    try {
        // Entries A for "x", B for "y" and C for "x" give two queues: A then C are added to "x",
        // and B to "y".
        for (const auto& entry : entries) {
            auto element = std::make_shared<AdData>(entry);
            auto& queue = queues[entry.targetPlacement];
            if (!queue) queue = std::make_shared<AdQueue>(entry.targetPlacement, service_);
            queue->Add(std::move(element));
        }
    } catch (...) {
        // Held back so that the queues built so far are still published; the rethrow below then
        // skips the downloads and leaves isAvailable_ as it was.
        failure = std::current_exception();
    }
    {
        std::lock_guard lock(controllerLock_);
        placementQueues_ = queues;
    }
    if (failure) std::rethrow_exception(failure);
    Log::InfoFormat("[CP] Finished setting waterfalls data for {0}", unit);
    auto service = service_.lock();
    if (service) service->DownloadManager().RetryFailedDownloads();
    // With the service gone the count falls back to 1, the same as the default in
    // AdUnitConfiguration.
    const int inAdvance = service ? service->GetAdUnitConfiguration(SupportedAdUnit()).adsDownloadedInAdvance : 1;
    // Walks the local map, not the member, so the controller lock is not held while the queues
    // work.
    for (const auto& [placement, queue] : queues)
        queue->StartDownloadingAssets(inAdvance);
    isAvailable_ = true;
}

std::shared_ptr<AdQueue> AdUnitControllerBase::FindQueue(const std::string& placement) const
{
    std::lock_guard lock(controllerLock_);
    auto found = placementQueues_.find(placement);
    return found == placementQueues_.end() ? nullptr : found->second;
}

bool AdUnitControllerBase::IsAdAvailableForPlacement(const std::string& placement)
{
    if (!IsAvailable()) return false;
    auto queue = FindQueue(placement);
    return queue && queue->GetNextReadyQueueElement(false, true) != nullptr;
}

void AdUnitControllerBase::AdvanceQueue(const std::string& placement)
{
    if (placement.empty()) {
        // An empty name is an argument error, while a name without a queue is passed over silently
        // below.
        Exceptions::Throw(std::invalid_argument("Value cannot be null. (Parameter 'placement')"));
        return;
    }
    if (auto queue = FindQueue(placement)) queue->Advance();
}

std::shared_ptr<AdData> AdUnitControllerBase::NextReadyElement(const std::string& placement, bool requireHostContent)
{
    if (!IsAvailable()) return nullptr;
    auto queue = FindQueue(placement);
    return queue ? queue->GetNextReadyQueueElement(requireHostContent, true) : nullptr;
}

DisplayedAdInfo AdUnitControllerBase::MakeDisplayedAdInfo(const std::string& placement, const AdData& element) const
{
    // Filled by position, so the order must follow the fields of DisplayedAdInfo:
    // internalIdentifier becomes promotedAppId and name becomes promotedAppName.
    return DisplayedAdInfo { placement, element.creationId, element.internalIdentifier, element.name, element.clickUrl,
        element.impressionUrl, element.mediaType, element.appStoreProductPageId, element.alternativeClickUrl };
}

} // namespace Tavelund::CrossPromo
