/*
 * Pays the reward of a finished step once per showing, either multiplied after a rewarded video or
 * plain. The show event arms the panel through shown_, and both buttons end in TakeReward, which
 * disarms it before paying. Started steps are counted on the level bus, and only the plain path
 * compares that count with a threshold to decide on an interstitial. SetReward supplies the amount
 * and has to run before a button is pressed, since the amount is read at payment.
 */
#include "game/rewards/StepCompletePanel.h"

#include "framework/ads/PelloraAdsManager.h"
#include "framework/analytics/SDKManager.h"
#include "framework/boot/MainManager.h"
#include "framework/events/EventRunner.h"
#include "game/level/Bus.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/tween/TransformTweens.h"

namespace Game {

using KV::Managers::Events::EventArgs;
using KV::Managers::Events::StepDataArgs;

void StepCompletePanel::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<StepCompletePanel>("StepCompletePanel")
        .Base<KV::PanelManager>()
        .Field("rewardText", &StepCompletePanel::rewardText)
        .Field("bonusMultiplyText", &StepCompletePanel::bonusMultiplyText)
        .Field("showEvent", &StepCompletePanel::showEvent)
        .Field("bonusMultiply", &StepCompletePanel::bonusMultiply)
        .Field("firstInterstitialCount", &StepCompletePanel::firstInterstitialCount)
        .Field("repeatInterstitialCount", &StepCompletePanel::repeatInterstitialCount)
        .Field("noAdsWarning", &StepCompletePanel::noAdsWarning)
        .Field("warningLifeTime", &StepCompletePanel::warningLifeTime)
        .Method<&StepCompletePanel::WatchAd>("WatchAd")
        .Method<&StepCompletePanel::NoThanks>("NoThanks");
}

// The base class is set up first. The saved flag is read here so that the shorter or longer first
// wait is not applied again in later runs once the first interstitial has been requested.
void StepCompletePanel::Initialize()
{
    PanelManager::Initialize();
    if (bonusMultiplyText) bonusMultiplyText->SetText(std::to_string(bonusMultiply) + "x");
    Bus::RegisterForLevel(showEvent, Bus::BusCallback::Bind<&StepCompletePanel::OnShowEventCalled>(this));
    Bus::RegisterForLevel(EventTypes::OnStepStart, Bus::BusCallback::Bind<&StepCompletePanel::CountStep>(this));
    _firstInterstitialShowed = engine::Prefs().GetInt(FirstInterstitialShowedKey, 0) == 1;
}

void StepCompletePanel::CountStep(EventArgs*)
{
    _stepCounter += 1;
}

void StepCompletePanel::SetReward(int value)
{
    _reward = value;
    if (rewardText) rewardText->SetText(std::to_string(value));
}

// Arguments of another type leave _canShowInterstitial at its previous value. The warning is
// cleared before the panel appears, so one left from an earlier showing does not come back with
// it.
void StepCompletePanel::OnShowEventCalled(EventArgs* args)
{
    if (auto* step = dynamic_cast<StepDataArgs*>(args)) _canShowInterstitial = step->ShowInterstitial;
    HideWarning();
    shown_ = true;
    Appear(nullptr);
}

// Without a hub or an SDK manager the level part is empty and the placement is the bare suffix.
std::string StepCompletePanel::Placement(const char* suffix) const
{
    KV::MainManager* hub = KV::MainManager::Existing();
    std::string level = hub && hub->sdkManager ? hub->SdkManager().LevelLog() : std::string();
    return level + suffix;
}

bool StepCompletePanel::VideoReady() const
{
    KV::MainManager* hub = KV::MainManager::Existing();
    // The placement asked about is the one shown.
    return hub && hub->HasPelloraAdsManager() && hub->PelloraAdsManager().GetRewardedStatus(Placement(X5Placement));
}

// Without a ready video the panel stays armed and shows the warning, so the player can still press
// either button.
void StepCompletePanel::WatchAd()
{
    if (!shown_) return;
    if (!VideoReady()) {
        ShowWarning();
        return;
    }
    KV::MainManager& hub = KV::MainManager::Instance();
    std::string placement = Placement(X5Placement);
    engine::Ref<StepCompletePanel> self(this);
    hub.PelloraAdsManager().GetRewarded(
        [self] {
            // The callback may come after the panel is gone or the reward was taken the plain way,
            // so both are checked again. A reward of 100 with a multiplier of 5 pays 500.
            if (StepCompletePanel* panel = self.Get(); panel && panel->shown_)
                panel->TakeReward(static_cast<float>(panel->_reward * panel->bonusMultiply));
        },
        placement);
    // The step count restarts as soon as the video is requested, without waiting for its callback.
    _stepCounter = 0;
}

// The plain reward is paid before any pacing check, so no early return below can withhold it. With
// a first count of 3 and a repeat count of 2, the first interstitial needs 3 counted steps, and
// each later one needs 2 more since the last reset.
void StepCompletePanel::NoThanks()
{
    if (!shown_) return;
    TakeReward(static_cast<float>(_reward));
    if (!_canShowInterstitial) return;
    KV::MainManager& hub = KV::MainManager::Instance();
    auto interstitial = [&hub, this] {
        if (hub.HasPelloraAdsManager()) hub.PelloraAdsManager().GetInterstitial(Placement(NoThanksPlacement));
    };
    if (!_firstInterstitialShowed) {
        if (_stepCounter < Count(firstInterstitialCount)) return;
        // The flag is stored both in the preferences and in memory, so the first threshold gives
        // way to the repeat threshold at once and in later runs.
        engine::Prefs().SetInt(FirstInterstitialShowedKey, 1);
        _firstInterstitialShowed = true;
        _stepCounter = 0;
        interstitial();
        return;
    }
    if (_stepCounter < Count(repeatInterstitialCount)) return;
    interstitial();
    _stepCounter = 0;
}

// An unassigned variable counts as 0, which any step count reaches, so that threshold never holds
// an interstitial back.
int StepCompletePanel::Count(const engine::Ref<KV::IntVariable>& variable)
{
    return variable ? variable->value : 0;
}

void StepCompletePanel::TakeReward(float amount)
{
    // Disarmed before the currency and the event go out, so a second press or a late video
    // callback finds nothing left to pay.
    shown_ = false;
    if (CanvasGroup) CanvasGroup->SetInteractable(false);
    Disappear();
    KV::Managers::Events::EventRunner::EarnCurrency(0, amount, true);
    Bus::Raise(EventTypes::OnTakeStepReward);
}

void StepCompletePanel::HideWarning()
{
    // The running tween is stopped first; otherwise it would go on changing the scale set below.
    _warningTween.Kill();
    if (engine::Transform* warning = noAdsWarning.Get()) {
        warning->SetLocalScale(glm::vec3(0.0f));
        warning->GetObject().SetActive(false);
    }
}

// Grows the warning in 0.3 s, keeps it for warningLifeTime, shrinks it in 0.5 s and then
// deactivates it: about 1.8 s with the default of 1. A repeated call starts the sequence over from
// zero scale.
void StepCompletePanel::ShowWarning()
{
    engine::Transform* warning = noAdsWarning.Get();
    if (!warning) return;
    if (!warning->GetObject().ActiveSelf()) warning->GetObject().SetActive(true);
    _warningTween.Kill();
    warning->SetLocalScale(glm::vec3(0.0f));
    engine::Ref<StepCompletePanel> self(this);
    _warningTween = tween::Scale(*warning, 1.0f, 0.3f);
    _warningTween.SetEase(tween::Ease::OutBack).OnComplete([self] {
        StepCompletePanel* panel = self.Get();
        engine::Transform* shown = panel ? panel->noAdsWarning.Get() : nullptr;
        if (!shown) return;
        // The closing tween takes the same slot as the opening one, so a single Kill stops
        // whichever phase is running.
        panel->_warningTween = tween::Scale(*shown, 0.0f, 0.5f);
        panel->_warningTween.SetDelay(panel->warningLifeTime).SetEase(tween::Ease::InBack).OnComplete([self] {
            if (StepCompletePanel* done = self.Get(); done && done->noAdsWarning)
                done->noAdsWarning->GetObject().SetActive(false);
        });
    });
}

} // namespace Game
