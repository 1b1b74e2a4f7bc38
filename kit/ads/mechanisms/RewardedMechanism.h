/*
 * Offers rewarded ads to the game through a readiness check, a show call and a set of outcome
 * events. The choice between sources rests on the counters and the held ad of the base class.
 */
#pragma once

#include "base/Event.h"
#include "kit/ads/mechanisms/AdMechanism.h"

namespace Pellora::LM {

// The rewarded twin of the interstitial mechanism; every report of either source goes through
// the overridable operations.
class RewardedMechanism : public AdMechanism {
public:
    RewardedMechanism();

    base::Event<> VideoCachedSuccessfulEvent;
    base::Event<const std::string&> VideoDisplayEvent;
    base::Event<> VideoSuccessEvent;
    base::Event<const std::string&> VideoFailEvent;
    base::Event<> VideoCanceledEvent;
    base::Event<> VideoClickEvent;

    // May load a house ad when withCP is true, so it is not const.
    bool IsRewardedReady(const std::string& placement, bool withCP);
    void ShowRewarded(const std::string& placement);
    bool IsRewardedShowed() const;
    bool IsCpRewardedReady() { return IsCpReady(); }
    bool IsCpRewardedAllowed() const { return IsCpAllowed(); }

    // Each of these raises the event of the matching name; an override that does not call the base
    // version keeps listeners from hearing it.
    virtual void OnVideoCachedSuccessfulEvent();
    virtual void OnVideoDisplayEvent(const std::string& placement);
    virtual void OnVideoSuccessEvent();
    virtual void OnVideoFailEvent(const std::string& placement);
    virtual void OnVideoCanceledEvent();
    virtual void OnVideoClickEvent();

protected:
    void SubscribeProvider(IAdsProvider& provider) override;
    // LoadHouseAd drops an ad that fails this test, leaving nothing held.
    bool Accepts(const IHouseAd& ad) const override { return ad.IsRewarded(); }
    void OnHouseAdShown() override;
    void OnHouseAdHidden() override;
    void OnHouseAdShowFailed() override;
    void OnHouseAdClicked() override;
};

} // namespace Pellora::LM
