/*
 * Serves each interstitial request from a house ad when its turn has come, else from the
 * mediation, else from a house ad as fallback. Reports from both sources end in the same four
 * events, so listeners need not know which one was shown. House ad endings are handled at the end
 * of the frame, where the ad is destroyed before the outcome is raised.
 */
#include "kit/ads/mechanisms/InterstitialMechanism.h"

#include "kit/ads/mechanisms/BannerMechanism.h"
#include "kit/ads/mediation/IAdsProvider.h"
#include "kit/ads/sdk/LMSDK.h"

namespace Pellora::LM {

InterstitialMechanism::InterstitialMechanism()
    : AdMechanism({ "CpInterstitialPossibleFirst", "VexoInterstitialInterval", "VexoInterstitialMaxNumber" },
          HouseAdUnit::Interstitial)
{
}

bool InterstitialMechanism::IsInterstitialReady(const std::string& placement)
{
    if (adsProvider_ && adsProvider_->IsInterstitialReady(placement)) return true;
    // Until this flag is set, by configuration or by a first house turn, a house ad does not count
    // as ready.
    if (!firstNonCPFired_) return false;
    return IsCpReady();
}

void InterstitialMechanism::ShowInterstitial(const std::string& placement)
{
    // House ad events carry no placement, so it is kept for the display event.
    lastPlacement_ = placement;
    if (IsHouseTurn(1)) {
        firstNonCPFired_ = true;
        ShowHouseAd();
        return;
    }
    if (adsProvider_ && adsProvider_->IsInterstitialReady(placement)) {
        ++normalAdsCounter_;
        adsProvider_->ShowAdWithLocation(placement);
        return;
    }
    if (!TryHouseFallback()) Fail();
}

void InterstitialMechanism::StartCachingInterstitial()
{
    if (adsProvider_) adsProvider_->StartCachingInterstitial();
}

void InterstitialMechanism::Fail()
{
    // Delayed so that the caller's ShowInterstitial returns before it hears of the failure.
    AtEndOfFrame([this] { InterstitialFailEvent.Raise(); });
}

void InterstitialMechanism::SubscribeProvider(IAdsProvider& provider)
{
    provider.EndOfAdEvent.Add(base::Delegate<void()>::Bind<&InterstitialMechanism::OnEndOfAd>(this));
    provider.InterstitialClickedEvent.Add(base::Delegate<void()>::Bind<&InterstitialMechanism::OnClicked>(this));
    provider.InterstitialDisplayEvent.Add(
        base::Delegate<void(const std::string&)>::Bind<&InterstitialMechanism::OnDisplayed>(this));
    provider.AdFailEvent.Add(base::Delegate<void()>::Bind<&InterstitialMechanism::OnFailed>(this));
}

void InterstitialMechanism::OnEndOfAd()
{
    // The exchange clears the flag as it reads it, so one hidden banner is brought back once.
    if (std::exchange(showBannerAgain_, false)) LMSDK::ShowBanner();
    InterstitialCloseEvent.Raise();
}

void InterstitialMechanism::OnClicked()
{
    InterstitialClickEvent.Raise();
}

void InterstitialMechanism::OnDisplayed(const std::string& placement)
{
    InterstitialDisplayEvent.Raise(placement);
}

void InterstitialMechanism::OnFailed()
{
    InterstitialFailEvent.Raise();
}

void InterstitialMechanism::OnHouseAdShown()
{
    // Only a banner that was really up is noted for return.
    if (BannerMechanism::BannerOnScreen()) {
        LMSDK::HideBanner();
        showBannerAgain_ = true;
    }
    InterstitialDisplayEvent.Raise(lastPlacement_);
}

void InterstitialMechanism::OnHouseAdHidden()
{
    AtEndOfFrame([this] {
        // Destroying first means that a listener asking for another interstitial on close does not
        // find the used ad still held.
        DestroyHouseAd();
        OnEndOfAd();
    });
}

void InterstitialMechanism::OnHouseAdShowFailed()
{
    AtEndOfFrame([this] {
        DestroyHouseAd();
        InterstitialFailEvent.Raise();
    });
}

void InterstitialMechanism::OnHouseAdClicked()
{
    InterstitialClickEvent.Raise();
}

} // namespace Pellora::LM
