#pragma once

#include <string>

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// A HUD button that grants a power-up for a rewarded video, then cools down for as long as the
// power-up lasts, its fill running from full to empty.
class AdsPowerUpButton : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    virtual void WatchAd();
    virtual void TakeReward();
    virtual void OnTimerEnd();

    engine::Ref<engine::Image> timeImage;
    float lifeTime = 10.0f;
    std::string rvPlacement;
    bool CanWatchAd = true;

protected:
    void StartTimer();

private:
    tween::Tween _timerTween;
};

class SpeedPowerUpButton : public AdsPowerUpButton {
public:
    static void Describe(engine::ComponentRegistry& registry);
    void TakeReward() override;

    std::string speedUpKey = "RV Speed Up";
    float speedUpMultiplier = 2.0f;
};

class StaminaPowerUpButton : public AdsPowerUpButton {
public:
    static void Describe(engine::ComponentRegistry& registry);
    void TakeReward() override;

    std::string staminaKey = "RV Stamina Up";
};

} // namespace Game
