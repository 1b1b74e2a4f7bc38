/*
 * Picks a rewarded ad for each request in the order house turn, mediated video, house fallback,
 * and reports one set of video events for both sources. The mediation's events and the house ad's
 * handlers call the same virtual methods, so an override sees both. After a house ad has hidden or
 * failed, its outcome is reported, then it is destroyed and the next one is loaded.
 */
#include "kit/ads/mechanisms/RewardedMechanism.h"

#include "kit/ads/mediation/IAdsProvider.h"

namespace Pellora::LM {

RewardedMechanism::RewardedMechanism()
    : AdMechanism({ "CpRewardedPossibleFirst", "VexoRewardedInterval", "VexoRewardedMaxNumber" }, HouseAdUnit::Rewarded)
{
}

bool RewardedMechanism::IsRewardedReady(const std::string& placement, bool withCP)
{
    if (adsProvider_ && adsProvider_->IsVideoAvailable(placement)) return true;
    if (!firstNonCPFired_) return false;
    // With withCP false nothing is loaded, and only an ad already held counts.
    if (withCP && !cpAd_) LoadHouseAd();
    return cpAd_ != nullptr;
}

void RewardedMechanism::ShowRewarded(const std::string& placement)
{
    lastPlacement_ = placement;
    if (IsHouseTurn(1)) {
        ShowHouseAd();
        return;
    }
    if (adsProvider_ && adsProvider_->IsVideoAvailable(placement)) {
        // The first mediated video opens the way for house ads in IsRewardedReady, even if
        // configuration did not.
        firstNonCPFired_ = true;
        ++normalAdsCounter_;
        adsProvider_->ShowVideo(placement);
        return;
    }
    // A cap that is reached fails the show as well: the game waits for an outcome.
    if (!TryHouseFallback()) AtEndOfFrame([this] { OnVideoFailEvent(lastPlacement_); });
}

bool RewardedMechanism::IsRewardedShowed() const
{
    return adsProvider_ && adsProvider_->IsVideoShowed();
}

void RewardedMechanism::OnVideoCachedSuccessfulEvent()
{
    VideoCachedSuccessfulEvent.Raise();
}
void RewardedMechanism::OnVideoDisplayEvent(const std::string& placement)
{
    VideoDisplayEvent.Raise(placement);
}
void RewardedMechanism::OnVideoSuccessEvent()
{
    VideoSuccessEvent.Raise();
}
void RewardedMechanism::OnVideoFailEvent(const std::string& placement)
{
    VideoFailEvent.Raise(placement);
}
void RewardedMechanism::OnVideoCanceledEvent()
{
    VideoCanceledEvent.Raise();
}
void RewardedMechanism::OnVideoClickEvent()
{
    VideoClickEvent.Raise();
}

void RewardedMechanism::SubscribeProvider(IAdsProvider& provider)
{
    using Plain = base::Delegate<void()>;
    using Placed = base::Delegate<void(const std::string&)>;
    // Binding the virtual methods means that the mediation's reports reach a derived class's
    // overrides.
    provider.VideoCachedSuccessfulEvent.Add(Plain::Bind<&RewardedMechanism::OnVideoCachedSuccessfulEvent>(this));
    provider.VideoDisplayEvent.Add(Placed::Bind<&RewardedMechanism::OnVideoDisplayEvent>(this));
    provider.VideoSuccessEvent.Add(Plain::Bind<&RewardedMechanism::OnVideoSuccessEvent>(this));
    provider.VideoFailEvent.Add(Placed::Bind<&RewardedMechanism::OnVideoFailEvent>(this));
    provider.VideoCanceledEvent.Add(Plain::Bind<&RewardedMechanism::OnVideoCanceledEvent>(this));
    provider.VideoClickEvent.Add(Plain::Bind<&RewardedMechanism::OnVideoClickEvent>(this));
}

void RewardedMechanism::OnHouseAdShown()
{
    OnVideoDisplayEvent(lastPlacement_);
}

void RewardedMechanism::OnHouseAdHidden()
{
    AtEndOfFrame([this] {
        // The reward is read before DestroyHouseAd lets the ad go. The ad may already be gone by
        // the end of the frame, for instance through Core's shutdown, and that counts as canceled.
        bool granted = cpAd_ && cpAd_->GrantReward();
        if (granted)
            OnVideoSuccessEvent();
        else
            OnVideoCanceledEvent();
        DestroyHouseAd();
        // Loading at once lets IsRewardedReady find an ad even when it is called without withCP.
        LoadHouseAd();
    });
}

void RewardedMechanism::OnHouseAdShowFailed()
{
    AtEndOfFrame([this] {
        // The placement is that of the latest ShowRewarded call, as the house ad's own event
        // brings none.
        OnVideoFailEvent(lastPlacement_);
        DestroyHouseAd();
        LoadHouseAd();
    });
}

void RewardedMechanism::OnHouseAdClicked()
{
    OnVideoClickEvent();
}

} // namespace Pellora::LM
