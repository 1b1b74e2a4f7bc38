/*
 * Runs a full-screen ad from request to outcome. A request checks readiness, announces the ad on
 * the bus, mutes and freezes the game and then calls the provider; the provider's events come back
 * to the handlers here, which restore the game and settle the reward. Initialize must run first,
 * since it picks up the shared provider and subscribes to it. Without a provider, requests do
 * nothing beyond a log line for rewarded ads.
 */
#include "framework/ads/PelloraAdsManager.h"

#include "framework/boot/MainManager.h"
#include "framework/boot/SettingsManager.h"
#include "framework/boot/TimeManager.h"
#include "framework/events/EventTypes.h"
#include "framework/utility/Delayer.h"
#include "platform/engine/loop/Console.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

namespace {

// A function-local static is built on first use, so the slot is ready whichever code asks for it
// first.
std::shared_ptr<AdsProvider>& ProviderSlot()
{
    static std::shared_ptr<AdsProvider> provider;
    return provider;
}

// Does nothing when there is no hub or no settings manager, so an ad can run without either.
void SetSound(bool on)
{
    MainManager* hub = MainManager::Existing();
    if (hub && hub->HasSettingsManager()) hub->SettingsManager().SetSoundWithoutSave(on);
}

void RaiseOnBus(EventTypes type)
{
    if (MainManager* hub = MainManager::Existing()) hub->EventManager().InvokeEvent(type, nullptr);
}

} // namespace

void PelloraAdsManager::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<PelloraAdsManager>("PelloraAdsManager")
        .Field("InterstitialFirstWaitTime", &PelloraAdsManager::InterstitialFirstWaitTime)
        .Field("InterstitialRepeatTime", &PelloraAdsManager::InterstitialRepeatTime);
}

void PelloraAdsManager::UseProvider(std::shared_ptr<AdsProvider> provider)
{
    ProviderSlot() = std::move(provider);
}

const std::shared_ptr<AdsProvider>& PelloraAdsManager::DefaultProvider()
{
    return ProviderSlot();
}

void PelloraAdsManager::Initialize()
{
    if (initialized_) return;
    // Set before the provider check, so a manager that found no provider stays without one: a
    // later Initialize returns early even if UseProvider has been called since.
    initialized_ = true;
    provider_ = DefaultProvider();
    if (!provider_) {
        engine::Console::Warning("PelloraAdsManager: no ads SDK is connected; no ad will be shown");
        return;
    }
    // Handlers go on before Start, so an outcome raised during Start already has a listener.
    SetEvent();
    provider_->Start();
}

// Needs provider_ to be set; Initialize calls it only after that check.
void PelloraAdsManager::SetEvent()
{
    using Handler = base::Event<>::Handler;
    provider_->VideoSuccessEvent.Add(Handler::Bind<&PelloraAdsManager::OnVideoSuccess>(this));
    provider_->VideoFailEvent.Add(Handler::Bind<&PelloraAdsManager::OnVideoFail>(this));
    provider_->VideoCancelEvent.Add(Handler::Bind<&PelloraAdsManager::OnVideoCancel>(this));
    provider_->InterstitialCloseEvent.Add(Handler::Bind<&PelloraAdsManager::OnInterstitialClose>(this));
    provider_->InterstitialFailEvent.Add(Handler::Bind<&PelloraAdsManager::OnInterstitialFail>(this));
}

void PelloraAdsManager::OnDestroy()
{
    // Without a provider nothing was subscribed, so there is nothing to take back.
    if (!provider_) return;
    using Handler = base::Event<>::Handler;
    provider_->VideoSuccessEvent.Remove(Handler::Bind<&PelloraAdsManager::OnVideoSuccess>(this));
    provider_->VideoFailEvent.Remove(Handler::Bind<&PelloraAdsManager::OnVideoFail>(this));
    provider_->VideoCancelEvent.Remove(Handler::Bind<&PelloraAdsManager::OnVideoCancel>(this));
    provider_->InterstitialCloseEvent.Remove(Handler::Bind<&PelloraAdsManager::OnInterstitialClose>(this));
    provider_->InterstitialFailEvent.Remove(Handler::Bind<&PelloraAdsManager::OnInterstitialFail>(this));
}

bool PelloraAdsManager::GetRewardedStatus(const std::string& placement)
{
    // The caller passes the bare placement: "Shop" is asked for as "RV_Shop".
    return provider_ && provider_->IsRewardedReady(RewardedPrefix + placement);
}

void PelloraAdsManager::GetRewarded(RewardAction action, const std::string& placement, RewardAction noReward)
{
    // When no ad is ready neither callback runs, noReward included, and callbacks stored by an
    // earlier request stay as they are.
    if (!GetRewardedStatus(placement)) {
        engine::Console::Info("No rv ads to show!");
        return;
    }
    // Stored before the ad is shown, because the outcome may arrive inside ShowRewarded and would
    // otherwise find no reward to pay.
    targetRewardedAction_ = std::move(action);
    noRewardAction_ = std::move(noReward);
    RaiseOnBus(EventTypes::RewardedOpen);
    // Frozen before the SDK is called: an outcome raised inside the call then finds the game
    // paused and restores it, instead of being undone by a pause set afterwards.
    EnterAd();
    provider_->ShowRewarded(RewardedPrefix + placement);
}

void PelloraAdsManager::GetInterstitial(const std::string& placement)
{
    if (!provider_ || !provider_->IsInterstitialReady(InterstitialPrefix + placement)) return;
    RaiseOnBus(EventTypes::InterstitialOpen);
    EnterAd();
    provider_->ShowInterstitial(InterstitialPrefix + placement);
}

void PelloraAdsManager::GetBanner()
{
    if (!provider_) return;
    if (provider_->InitializationComplete()) {
        ShowBanner();
        return;
    }
    // The SDK is not up yet, so the banner waits for its start event and then for a further delay
    // of 5.
    provider_->InitializationStartEvent.Add(
        base::Event<>::Handler::From([this] { Delayer::Delay(5.0f, *this, [this] { ShowBanner(); }); }));
}

void PelloraAdsManager::ShowBanner()
{
    if (provider_) provider_->ShowBanner();
}

void PelloraAdsManager::EnterAd()
{
    SetSound(false);
    TimeManager::SetTime(0.0f);
}

// Sets fixed values instead of remembered ones, so a second outcome for the same ad leaves the
// same state.
void PelloraAdsManager::Restore()
{
    TimeManager::SetTime(1.0f);
    SetSound(true);
}

void PelloraAdsManager::OnVideoSuccess()
{
    // Taken before it runs: a success without a request of its own pays nothing.
    RewardAction reward = std::exchange(targetRewardedAction_, nullptr);
    // Cleared as well, so a fail or cancel that arrives after the success has no callback to run.
    noRewardAction_ = nullptr;
    // The reward runs while the game is still frozen and muted; the restore follows it.
    if (reward) reward();
    Restore();
}

void PelloraAdsManager::OnVideoFail()
{
    DropReward();
}

void PelloraAdsManager::OnVideoCancel()
{
    DropReward();
}

// Shared end of a failed and a cancelled video. Both callbacks are emptied before anything runs,
// so a repeated outcome cannot fire them again.
void PelloraAdsManager::DropReward()
{
    targetRewardedAction_ = nullptr;
    RewardAction noReward = std::exchange(noRewardAction_, nullptr);
    // Restored before the callback, so if noReward opens another ad, the freeze of that ad is not
    // undone here.
    Restore();
    if (noReward) noReward();
}

void PelloraAdsManager::OnInterstitialClose()
{
    Restore();
}

void PelloraAdsManager::OnInterstitialFail()
{
    Restore();
}

} // namespace KV
