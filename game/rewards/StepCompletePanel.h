#pragma once

#include "framework/events/EventArgs.h"
#include "framework/events/EventTypes.h"
#include "framework/panels/IInterstitialPacing.h"
#include "framework/panels/PanelManager.h"
#include "framework/remote/IntVariable.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Offers the step reward once a rewarded step is done: multiplied for a rewarded video, or
// plain, after which an interstitial may follow, paced by counts of started steps.
class StepCompletePanel : public KV::PanelManager, public KV::IInterstitialPacing {
public:
    static constexpr const char* FirstInterstitialShowedKey = "_firstInterstitialShowed";
    // The readiness probe of the video offer; the video itself has its own placement.
    static constexpr const char* X5Placement = "StepComplete_X5Reward";
    static constexpr const char* NoThanksPlacement = "StepComplete_NoThanks";

    static void Describe(engine::ComponentRegistry& registry);

    void Initialize() override;
    void SetReward(int value);
    void OnShowEventCalled(KV::Managers::Events::EventArgs* args);
    void WatchAd();
    // Whether a video can be offered for the reward now.
    bool VideoReady() const;
    void NoThanks();
    void TakeReward(float amount);
    void ShowWarning();
    void ResetInterstitialCounter() override { _stepCounter = 0; }

    int Reward() const { return _reward; }
    int StepCounter() const { return _stepCounter; }
    bool Shown() const { return shown_; }

    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> bonusMultiplyText;
    EventTypes showEvent = EventTypes::OnStepEndedCompletely;
    int bonusMultiply = 5;
    engine::Ref<KV::IntVariable> firstInterstitialCount;
    engine::Ref<KV::IntVariable> repeatInterstitialCount;
    engine::Ref<engine::Transform> noAdsWarning;
    float warningLifeTime = 1.0f;

private:
    void CountStep(KV::Managers::Events::EventArgs* args);
    void HideWarning();
    std::string Placement(const char* suffix) const;
    static int Count(const engine::Ref<KV::IntVariable>& variable);

    int _reward = 0;
    int _stepCounter = 0;
    bool _firstInterstitialShowed = false;
    bool _canShowInterstitial = true;
    // A reward is taken at most once per showing.
    bool shown_ = false;
    tween::Tween _warningTween;
};

} // namespace Game
