#pragma once

#include "base/Event.h"
#include "framework/remote/FloatVariable.h"
#include "framework/upgrades/UpgradeItemData.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/rx/Disposable.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// The driving character's top speed and stamina: stamina drains with speed while driving and
// comes back from 0.1 s after the last use.
class CharacterData : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    static constexpr float RegenerationDelay = 0.1f;

    void Initialize();
    // At each step's start: limits read anew, full stamina, the low state cleared.
    void ResetForStep();
    // Once a frame while driving, with the share of the top speed driven.
    void UseStamina(float share);
    void StartRegeneration();

    float Speed() const { return maxSpeed_; }
    float MaxStamina() const { return maxStamina_; }
    float CurrentStamina() const { return currentStamina_; }
    float StaminaCostPerSecond() const { return staminaCostPerSecond ? staminaCostPerSecond->value : 0.0f; }
    float StaminaRegeneration() const { return staminaRegeneration ? staminaRegeneration->value : 0.0f; }
    float StaminaPercent() const;
    bool LowStamina() const { return lowStamina; }

    base::Event<> OnStaminaEnd;

    engine::Ref<KV::UpgradeItemData> speed;
    engine::Ref<KV::UpgradeItemData> stamina;
    engine::Ref<KV::FloatVariable> staminaCostPerSecond;
    engine::Ref<KV::FloatVariable> staminaRegeneration;
    engine::Ref<KV::FloatVariable> lowStaminaPercent;

private:
    void ReadLimits();
    void ListenToUpgrades();
    float LowStaminaPercent() const { return lowStaminaPercent ? lowStaminaPercent->value : 0.0f; }
    void Regenerate();
    void ShowStamina() const;

    float maxSpeed_ = 0.0f;
    float maxStamina_ = 0.0f;
    float currentStamina_ = 0.0f;
    bool lowStamina = false;
    rx::Disposable regenerator_;
};

} // namespace Game
