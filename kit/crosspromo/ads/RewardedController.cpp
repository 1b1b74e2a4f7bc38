/*
 * Runs the interstitial controller's logic for rewarded ads. It replaces the ad type and the
 * current-controller slot, while creation wiring and event dispatch stay in the base class.
 */
#include "kit/crosspromo/ads/RewardedController.h"

#include "kit/crosspromo/ads/Rewarded.h"

#include "kit/core/logging/Log.h"

namespace Tavelund::CrossPromo {

void RewardedController::Initialize()
{
    // The base version is not called: this type has its own slot, so interstitial and rewarded
    // controllers can be current together.
    CurrentController<RewardedController>::Set(std::static_pointer_cast<RewardedController>(shared_from_this()));
}

void RewardedController::Deinitialize()
{
    CurrentController<RewardedController>::Clear(this);
}

std::shared_ptr<Interstitial> RewardedController::NewAd(
    std::string identifier, const AdData& element, DisplayedAdInfo info)
{
    // Must stay a Rewarded, since Dispatch casts to it when the ad is hidden.
    return std::make_shared<Rewarded>(
        std::move(identifier), element.localHostAssetUrl, element.localContentAssetUrl, std::move(info));
}

void RewardedController::HandleAdEvent(const std::string& adId, const std::string& eventId, const std::string& data)
{
    auto controller = CurrentController<RewardedController>::Get();
    if (!controller) {
        Logging::Log::Error("[CP] Rewarded event received, but the controller is not set!");
        return;
    }
    Dispatch(controller, "rewarded", adId, eventId, data);
}

} // namespace Tavelund::CrossPromo
