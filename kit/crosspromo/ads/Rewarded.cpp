/*
 * Adds a reward result to the full-screen ad. Show reuses the shared path with the rewarded Java
 * class, and both ways of hiding meet in HideWithResult.
 */
#include "kit/crosspromo/ads/Rewarded.h"

#include "kit/crosspromo/ads/RewardedController.h"

namespace Tavelund::CrossPromo {

Rewarded::Rewarded(
    std::string identifier, std::string localHostAssetUrl, std::string localContentAssetUrl, DisplayedAdInfo info)
    : Interstitial(AdUnit::Rewarded, std::move(identifier), std::move(localHostAssetUrl),
          std::move(localContentAssetUrl), std::move(info))
{
}

void Rewarded::Show()
{
    ShowFullscreen(JavaClassName, "ShowRewarded", "rewarded", &RewardedController::HandleAdEvent);
}

void Rewarded::Hide()
{
    // Hiding from code never grants the reward.
    HideWithResult(false);
}

void Rewarded::HideWithResult(bool grantReward)
{
    // Comes first, so the ad is already marked destroyed and its controller notified when handlers
    // run.
    Forget();
    grantReward_ = grantReward;
    hiddenWithResult_.Raise(grantReward);
    Hidden().Raise();
}

} // namespace Tavelund::CrossPromo
