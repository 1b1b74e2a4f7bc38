/*
 * Plays the part of an ads SDK: it records each request, then raises one of the inherited outcome
 * events to end the ad. Rewarded videos take their outcome from a queue, while interstitials
 * simply close and leave the queue alone.
 */
#include "tests/framework/support/ScriptedAdsProvider.h"

#include "platform/tween/Tweens.h"

namespace KV {

bool ScriptedAdsProvider::IsRewardedReady(const std::string& placement)
{
    readinessAsked_.push_back(placement);
    return rewardedReady_;
}

bool ScriptedAdsProvider::IsInterstitialReady(const std::string& placement)
{
    readinessAsked_.push_back(placement);
    return interstitialReady_;
}

void ScriptedAdsProvider::ShowRewarded(const std::string& placement)
{
    // Recorded before delivery, so a handler run in immediate mode already sees this placement in
    // the list.
    shown_.push_back(placement);
    Deliver(NextRewardedOutcome());
}

void ScriptedAdsProvider::ShowInterstitial(const std::string& placement)
{
    shown_.push_back(placement);
    Deliver(InterstitialCloseEvent);
}

base::Event<>& ScriptedAdsProvider::NextRewardedOutcome()
{
    Outcome outcome = Outcome::Success;
    if (!outcomes_.empty()) {
        outcome = outcomes_.front();
        outcomes_.pop_front();
    }
    switch (outcome) {
    case Outcome::Fail:
        return VideoFailEvent;
    case Outcome::Cancel:
        return VideoCancelEvent;
    case Outcome::Success:
        break;
    }
    return VideoSuccessEvent;
}

void ScriptedAdsProvider::Deliver(base::Event<>& outcome)
{
    if (immediate_) {
        outcome.Raise();
        return;
    }
    // Later in the frame, in unscaled time: the game's time scale is 0 while an ad is up.
    auto tween = tween::To<float>([] { return 0.0f; }, [](const float&) {}, 1.0f, 0.0f);
    // The callback keeps a reference to the provider's own event, so the provider has to outlive
    // the tween.
    tween.SetTimeMode(tween::TimeMode::Unscaled).OnComplete([&outcome] { outcome.Raise(); });
}

} // namespace KV
