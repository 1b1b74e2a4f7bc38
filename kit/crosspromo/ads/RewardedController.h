#pragma once

#include "kit/crosspromo/ads/InterstitialController.h"

#include <string>

namespace Tavelund::CrossPromo {

// As the interstitial controller, with "OnAdHidden" as "hidden" and the reward flag from the
// "hidden" event's data.
class RewardedController : public InterstitialController {
public:
    AdUnit SupportedAdUnit() const override { return AdUnit::Rewarded; }
    void Initialize() override;
    void Deinitialize() override;

    static void HandleAdEvent(const std::string& adId, const std::string& eventId, const std::string& data);

protected:
    std::shared_ptr<Interstitial> NewAd(std::string identifier, const AdData& element, DisplayedAdInfo info) override;
};

} // namespace Tavelund::CrossPromo
