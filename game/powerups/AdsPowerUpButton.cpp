/*
 * Trades a rewarded video for a timed effect. WatchAd requests the video, whose callback calls the
 * virtual TakeReward; the subclasses start the cooldown there and then grant speed or stamina for
 * the same lifeTime. CanWatchAd is the gate: StartTimer closes it, and the end of the timer tween
 * opens it again through OnTimerEnd.
 */
#include "game/powerups/AdsPowerUpButton.h"

#include "framework/ads/PelloraAdsManager.h"
#include "framework/boot/MainManager.h"
#include "framework/panels/IInterstitialPacing.h"
#include "game/character/PlayerDataController.h"
#include "game/level/Level.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace Game {

namespace {

PlayerDataController* PlayerData()
{
    Level* level = Level::Running();
    return level ? level->PlayerData() : nullptr;
}

} // namespace

void AdsPowerUpButton::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<AdsPowerUpButton>("AdsPowerUpButton")
        .Field("timeImage", &AdsPowerUpButton::timeImage)
        .Field("lifeTime", &AdsPowerUpButton::lifeTime)
        .Field("rvPlacement", &AdsPowerUpButton::rvPlacement)
        .Method<&AdsPowerUpButton::WatchAd>("WatchAd");
}

void SpeedPowerUpButton::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<SpeedPowerUpButton>("SpeedPowerUpButton")
        .Base<AdsPowerUpButton>()
        .Field("speedUpKey", &SpeedPowerUpButton::speedUpKey)
        .Field("speedUpMultiplier", &SpeedPowerUpButton::speedUpMultiplier);
}

void StaminaPowerUpButton::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<StaminaPowerUpButton>("StaminaPowerUpButton")
        .Base<AdsPowerUpButton>()
        .Field("staminaKey", &StaminaPowerUpButton::staminaKey);
}

void AdsPowerUpButton::WatchAd()
{
    if (!CanWatchAd) return;
    KV::MainManager& hub = KV::MainManager::Instance();
    if (!hub.HasPelloraAdsManager()) return;
    // The callback may come after the button has gone with its scene; the reference then gives
    // nullptr and nothing is touched.
    engine::Ref<AdsPowerUpButton> self(this);
    hub.PelloraAdsManager().GetRewarded(
        [self] {
            if (AdsPowerUpButton* button = self.Get()) button->TakeReward();
        },
        rvPlacement);
}

// An override does not pass through here and has to call StartTimer itself.
void AdsPowerUpButton::TakeReward()
{
    StartTimer();
}

void AdsPowerUpButton::StartTimer()
{
    CanWatchAd = false;
    // An older timer left running would open the gate before the new one ends.
    _timerTween.Kill();
    engine::Ref<AdsPowerUpButton> self(this);
    if (engine::Image* image = timeImage.Get()) {
        image->SetFillAmount(1.0f);
        _timerTween = tween::Fill(*image, 0.0f, lifeTime);
    } else {
        // With no image to fill, a tween that changes nothing serves as a plain timer, so
        // OnTimerEnd still comes after lifeTime.
        _timerTween = tween::To<float>([] { return 1.0f; }, [](const float&) {}, 0.0f, lifeTime);
    }
    // Linear, so that the fill shows the share of time left: with a lifeTime of 10 it stands at
    // 0.5 after 5 seconds.
    _timerTween.SetEase(tween::Ease::Linear).OnComplete([self] {
        if (AdsPowerUpButton* button = self.Get()) button->OnTimerEnd();
    });
}

void AdsPowerUpButton::OnTimerEnd()
{
    CanWatchAd = true;
}

void SpeedPowerUpButton::TakeReward()
{
    StartTimer();
    // Without a running level or its player data the cooldown still runs, but no effect is
    // granted.
    if (PlayerDataController* data = PlayerData()) data->AddSpeedMultiplier(speedUpKey, speedUpMultiplier, lifeTime);
    KV::IInterstitialPacing::ResetRunning();
}

void StaminaPowerUpButton::TakeReward()
{
    StartTimer();
    if (PlayerDataController* data = PlayerData()) data->AddStamina(staminaKey, lifeTime);
    KV::IInterstitialPacing::ResetRunning();
}

} // namespace Game
