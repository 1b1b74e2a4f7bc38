#pragma once

#include "kit/crosspromo/ads/IAd.h"
#include "kit/crosspromo/service/AdFilterArgs.h"
#include "kit/crosspromo/service/AdUnit.h"
#include "kit/crosspromo/service/CrossPromoConfigNode.h"
#include "kit/crosspromo/service/DisplayedAdInfo.h"
#include "kit/crosspromo/service/IAdFilter.h"
#include "kit/crosspromo/service/IAdUnitController.h"
#include "kit/crosspromo/service/IWaterfallsSource.h"
#include "kit/crosspromo/targets/IClickTarget.h"
#include "kit/crosspromo/targets/IImpressionTarget.h"

#include "kit/core/container/ICoreService.h"

#include "base/Task.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Tavelund::CrossPromo {

class AssetsDownloadManager;
class Banner;
class EmbeddedSquare;
class Interstitial;
class Rewarded;

// The house-ads service: one controller per ad unit, an ad filter, the click and impression
// target chains, the creative download manager and a pluggable waterfall source. GetAd and
// IsAdAvailable run on the main thread; impressions and clicks may start on any thread.
class CrossPromoService : public ICoreService, public std::enable_shared_from_this<CrossPromoService> {
public:
    static void Describe(Utility::TypeRegistry& registry);

    CrossPromoService();
    ~CrossPromoService() override;

    // The service that is running, without starting the kit: null before its start and after its stop.
    static std::shared_ptr<CrossPromoService> Running();

    bool IsInitialized() const override { return isInitialized_; }
    void Initialize() override;
    void Deinitialize() override;

    bool IsAdAvailable(AdUnit unit);
    bool IsAdAvailable(AdUnit unit, const std::string& placement);
    // A new ad object for the next ready promotion, or null. Does not move the rotation.
    std::shared_ptr<IAd> GetAd(AdUnit unit);
    std::shared_ptr<IAd> GetAd(AdUnit unit, const std::string& placement);

    // By ad class: Banner, EmbeddedSquare, Interstitial or Rewarded.
    template<class T> std::shared_ptr<T> GetAd()
    {
        return std::dynamic_pointer_cast<T>(GetAd(ConvertTypeToAdUnit(typeid(T))));
    }
    template<class T> std::shared_ptr<T> GetAd(const std::string& placement)
    {
        return std::dynamic_pointer_cast<T>(GetAd(ConvertTypeToAdUnit(typeid(T)), placement));
    }
    template<class T> bool IsAdAvailable() { return IsAdAvailable(ConvertTypeToAdUnit(typeid(T))); }
    template<class T> bool IsAdAvailable(const std::string& placement)
    {
        return IsAdAvailable(ConvertTypeToAdUnit(typeid(T)), placement);
    }

    // An argument error "Unsupported ad type: {0}" for any class but the four ad classes.
    static AdUnit ConvertTypeToAdUnit(const std::type_info& adClass);

    std::shared_ptr<IAdUnitController> GetAdUnitController(AdUnit unit) const;
    // The unit's settings from the node held; the defaults while none is held.
    const AdUnitConfiguration& GetAdUnitConfiguration(AdUnit unit) const;

    bool CanShowAd(const AdFilterArgs& args);
    // Fire and forget: advances the ad's placement queue, then runs the impression chain.
    void ExecuteImpression(AdUnit unit, const DisplayedAdInfo& info);
    // Runs the click chain; always completes normally.
    base::Task<> ExecuteClickAsync(AdUnit unit, DisplayedAdInfo info);

    const std::shared_ptr<IWaterfallsSource>& WaterfallsSource() const { return waterfallsSource_; }
    AssetsDownloadManager& DownloadManager() const { return *assetsDownloadManager_; }
    const std::vector<std::shared_ptr<IImpressionTarget>>& ImpressionTargets() const { return impressionTargets_; }
    const std::vector<std::shared_ptr<IClickTarget>>& ClickTargets() const { return clickTargets_; }

private:
    template<class Target> static std::vector<std::shared_ptr<Target>> CreateTargets();
    base::Task<> RunImpressionChain(AdUnit unit, DisplayedAdInfo info);
    void ValidateUnit(AdUnit unit) const;

    std::shared_ptr<CrossPromoConfigNode> configNode_;
    std::shared_ptr<IAdUnitController> embeddedSquareController_;
    std::shared_ptr<IAdUnitController> interstitialController_;
    std::shared_ptr<IAdUnitController> bannerController_;
    std::shared_ptr<IAdUnitController> rewardedController_;
    std::shared_ptr<IAdFilter> adFilter_;
    std::shared_ptr<IWaterfallsSource> waterfallsSource_;
    std::vector<std::shared_ptr<IImpressionTarget>> impressionTargets_;
    std::vector<std::shared_ptr<IClickTarget>> clickTargets_;
    bool isInitialized_ = false;
    std::shared_ptr<AssetsDownloadManager> assetsDownloadManager_;
};

} // namespace Tavelund::CrossPromo
