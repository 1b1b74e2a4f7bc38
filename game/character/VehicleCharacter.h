/*
 * Declares the press-and-hold driver that turns pointer, stamina and power-up events into a follow
 * speed. The public handlers are bound to level events, while the private speed methods share one
 * tween and one speed value.
 */
#pragma once

#include "base/Connection.h"
#include "framework/events/EventArgs.h"
#include "game/character/CharacterData.h"
#include "game/character/IncomeWithSpline.h"
#include "game/character/SplineCharacter.h"
#include "platform/rx/Disposable.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Held to drive: speeds up to its top speed while the player holds, draining stamina with
// its speed, and slows to a stop on release, at no stamina, or when a rewarded video opens.
class VehicleCharacter : public SplineCharacter {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // Seconds for a ramp in either direction, whatever the speed at its start.
    static constexpr float RampDuration = 0.5f;

    void Initialize(StepArgs* args) override;
    void StartCharacter() override;
    void StopCharacter() override;
    engine::Transform* GetAnimationPoint() override { return vehiclePoint.Get(); }
    void SetVehicle(ConstructionVehicles vehicleId) override;

    void OnPointerDown(KV::Managers::Events::EventArgs* args);
    void OnPointerUp(KV::Managers::Events::EventArgs* args);
    void OnSpeedPowerUp(KV::Managers::Events::EventArgs* args);
    void OnRewarded(KV::Managers::Events::EventArgs* args);

    float SpeedMultiplier() const;
    bool UnlimitedStamina() const;
    float CurrentSpeed() const { return currentSpeed_; }
    bool IsStopped() const { return isStopped_; }
    // Stays true during the slow-down after a release, since the drain is disposed when that ramp
    // completes.
    bool UsesStamina() const { return !staminaUser_.IsDisposed(); }
    CharacterData* Data() const { return characterData_.Get(); }

    engine::Ref<engine::Transform> vehiclePoint;
    // Upper limit for the follower's speed after the multiplier; the character's own top speed
    // comes from its CharacterData.
    float maxSpeed = 10.0f;

private:
    void StaminaEnd();
    void SlowDown();
    void SetSpeed(float target, float duration, std::function<void()> onComplete);
    void SetSpeedNow(float speed);
    void UpdateSpeed();
    // Without character data the top speed is 0, and so is SpeedShare.
    float TopSpeed() const { return characterData_ ? characterData_->Speed() : 0.0f; }
    float SpeedShare() const;

    engine::Ref<CharacterData> characterData_;
    engine::Ref<IncomeWithSpline> incomer_;
    base::Connection staminaEnd_;
    // Speed before the multiplier, as driven by the ramp.
    float currentSpeed_ = 0.0f;
    tween::Tween speedTween_;
    rx::Disposable staminaUser_;
    // Set when a slow-down begins, not when the speed reaches zero; a press clears it.
    bool isStopped_ = false;
    // Guards the component lookup and the stamina connection, which are done once.
    bool isInitialized_ = false;
};

} // namespace Game
