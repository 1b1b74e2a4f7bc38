#pragma once

#include <array>

#include "base/Connection.h"
#include "framework/events/EventArgs.h"
#include "game/character/PlayerDataController.h"
#include "game/construction/StepArgs.h"
#include "game/effects/VibrateInterval.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/render/ParticleSystem.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// The visible tool a character carries through a step: it turns the drive into construction
// feedback. Pooled by kind, so Initialize resets what the previous step changed.
class ConstructionVehicle : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    virtual void Initialize(StepArgs* args);
    virtual void StartVehicle() = 0;
    virtual void StopVehicle();
    virtual void SetSpeedFx(bool emit);
    virtual void SetStaminaFx(bool emit);

    // The running level's player data, or nullptr.
    static PlayerDataController* PlayerData();

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::ParticleSystem> speedFx;
    engine::Ref<engine::ParticleSystem> staminaFx;

protected:
    // A looping sound that plays only while the player holds.
    void ResetHoldSound(engine::AudioSource* sound);
    void StartHoldSound(engine::AudioSource* sound);
    void StopHoldSound();

    static void InitializeVibration(VibrateInterval* vibrate);
    static void StartVibration(VibrateInterval* vibrate);
    static void StopVibration(VibrateInterval* vibrate);

private:
    void SpeedFxOn() { SetSpeedFx(true); }
    void SpeedFxOff() { SetSpeedFx(false); }
    void StaminaFxOn() { SetStaminaFx(true); }
    void StaminaFxOff() { SetStaminaFx(false); }
    void HoldSoundOn(KV::Managers::Events::EventArgs* args);
    void HoldSoundOff(KV::Managers::Events::EventArgs* args);

    engine::Ref<engine::AudioSource> holdSound_;
    std::array<base::Connection, 4> playerData_;
};

} // namespace Game
