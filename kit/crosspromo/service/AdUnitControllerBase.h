#pragma once

#include "kit/crosspromo/queues/AdQueue.h"
#include "kit/crosspromo/service/AdUnit.h"
#include "kit/crosspromo/service/DisplayedAdInfo.h"
#include "kit/crosspromo/service/IAdUnitController.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Tavelund::CrossPromo {

class CrossPromoService;

// The placement queues of one unit. Lookups and the replacement of the map exclude each other
// through the controller's lock, which is never held while a queue lock is taken.
class AdUnitControllerBase : public IAdUnitController, public std::enable_shared_from_this<AdUnitControllerBase> {
public:
    bool IsAvailable() const override { return isAvailable_.load(); }
    void Initialize() override { }
    void Deinitialize() override { }
    virtual AdUnit SupportedAdUnit() const = 0;
    std::shared_ptr<IAd> GetAdForPlacement(const std::string&) override { return nullptr; }
    void SetWaterfallsData(const std::vector<WaterfallEntry>& entries) override;
    bool IsAdAvailableForPlacement(const std::string& placement) override;
    void AdvanceQueue(const std::string& placement) override;

    // The service the queues ask for filtering and downloads; set before Initialize.
    void SetService(std::weak_ptr<CrossPromoService> service) { service_ = std::move(service); }
    const std::weak_ptr<CrossPromoService>& Service() const { return service_; }

    std::shared_ptr<AdQueue> FindQueue(const std::string& placement) const;

protected:
    // The queue's next ready element with the unit's readiness flags, or null when the unit is
    // unavailable or the placement has no queue.
    std::shared_ptr<AdData> NextReadyElement(const std::string& placement, bool requireHostContent);
    DisplayedAdInfo MakeDisplayedAdInfo(const std::string& placement, const AdData& element) const;

private:
    mutable std::mutex controllerLock_;
    std::map<std::string, std::shared_ptr<AdQueue>> placementQueues_;
    std::atomic<bool> isAvailable_ { false };
    std::weak_ptr<CrossPromoService> service_;
};

} // namespace Tavelund::CrossPromo
