/*
 * Declares a construction vehicle that joins the step lifecycle by overriding the initialize,
 * start and stop calls of ConstructionVehicle, and takes presses and releases of the pointer
 * through two handlers. The trigger, vibration and sound settings are public, while the sound's
 * timing state stays private to the class.
 */
#pragma once

#include "framework/audio/AudioID.h"
#include "framework/events/EventArgs.h"
#include "game/vehicles/ConstructionVehicle.h"
#include "platform/engine/physics/Collider.h"
#include "platform/rx/Disposable.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Raises the wall: its trigger lets the hidden bricks it touches reveal themselves.
class WallBuilder : public ConstructionVehicle {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize(StepArgs* args) override;
    void StartVehicle() override;
    void StopVehicle() override;

    void OnPointerDown(KV::Managers::Events::EventArgs* args);
    void OnPointerUp(KV::Managers::Events::EventArgs* args);

    engine::Ref<engine::Collider> wallBuildTrigger;
    engine::Ref<VibrateInterval> vibrateInterval;
    bool haveSound = false;
    KV::AudioID soundId = KV::AudioID::BrickBuilding;
    float soundRate = 0.5f;

private:
    void PlayBuildSound();

    double nextTime_ = 0.0;
    rx::Disposable soundInterval_;
};

} // namespace Game
