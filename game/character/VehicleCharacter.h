#pragma once

#include "framework/events/EventArgs.h"
#include "game/character/CharacterData.h"
#include "game/character/IncomeWithSpline.h"
#include "game/character/SplineCharacter.h"
#include "platform/rx/Disposable.h"
#include "platform/tween/Tween.h"

namespace Game {

// Held to drive: speeds up to its top speed while the player holds, draining stamina with
// its speed, and slows to a stop on release, at no stamina, or when a rewarded video opens.
class VehicleCharacter : public SplineCharacter {
public:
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
    float CurrentSpeed() const { return _currentSpeed; }
    bool IsStopped() const { return _isStopped; }
    bool UsesStamina() const { return !_staminaUser.IsDisposed(); }
    CharacterData* Data() const { return _characterData.Get(); }

    engine::Ref<engine::Transform> vehiclePoint;
    float maxSpeed = 10.0f;

private:
    void StaminaEnd();
    void SlowDown();
    void SetSpeed(float target, float duration, std::function<void()> onComplete);
    void SetSpeedNow(float speed);
    void UpdateSpeed();
    float TopSpeed() const { return _characterData ? _characterData->Speed() : 0.0f; }
    float SpeedShare() const;

    engine::Ref<CharacterData> _characterData;
    engine::Ref<IncomeWithSpline> _incomer;
    float _currentSpeed = 0.0f;
    tween::Tween _speedTween;
    rx::Disposable _staminaUser;
    bool _isStopped = false;
    bool _isInitialized = false;
};

} // namespace Game
