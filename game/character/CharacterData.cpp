/*
 * Tracks the driving character's stamina within limits taken from its upgrades. Each use drains it
 * and restarts a delayed regeneration, which then refills it frame by frame; both report crossings
 * of the low threshold and redraw the bar. ResetForStep has to run before driving, because
 * Initialize reads the limits but leaves the current stamina at 0.
 */
#include "game/character/CharacterData.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <algorithm>

#include "game/level/Bus.h"
#include "game/level/Hud.h"
#include "platform/engine/loop/Time.h"
#include "platform/engine/objects/Object.h"
#include "platform/rx/Observable.h"

namespace Game {

void CharacterData::Initialize()
{
    ReadLimits();
    ListenToUpgrades();
}

// The upgrades drop their handlers at every level end, and a pooled character serves many
// levels: it listens again at the first step of each.
void CharacterData::ListenToUpgrades()
{
    // The check keeps repeated calls within a level from adding a second handler.
    if (speed && !speed->HasLevelUpHandler(*this))
        speed->AddLevelUpHandler(*this, [this] { maxSpeed_ = speed->value; });
    if (stamina && !stamina->HasLevelUpHandler(*this))
        stamina->AddLevelUpHandler(*this, [this] { maxStamina_ = stamina->value; });
}

void CharacterData::ReadLimits()
{
    maxSpeed_ = speed ? speed->value : 0.0f;
    maxStamina_ = stamina ? stamina->value : 0.0f;
}

void CharacterData::ResetForStep()
{
    // The upgrades may have changed since the first step: a reset level, a new level.
    ReadLimits();
    ListenToUpgrades();
    currentStamina_ = maxStamina_;
    lowStamina = false;
    Bus::Raise(EventTypes::OnLowStaminaEnd);
    ShowStamina();
}

float CharacterData::StaminaPercent() const
{
    // A missing upgrade leaves the limit at 0; the division is skipped and stamina reads as empty.
    if (maxStamina_ == 0.0f) return 0.0f;
    return std::clamp(currentStamina_ / maxStamina_, 0.0f, 1.0f);
}

void CharacterData::UseStamina(float share)
{
    // With a cost of 2 per second and half the top speed, a frame of 0.02 s takes 0.02 stamina.
    float used = engine::Time().DeltaTime() * std::clamp(share, 0.0f, 1.0f) * StaminaCostPerSecond();
    currentStamina_ = std::clamp(currentStamina_ - used, 0.0f, maxStamina_);
    // The flag limits the event to one per low spell. Being exactly at the threshold counts as
    // low.
    if (!lowStamina && StaminaPercent() <= LowStaminaPercent()) {
        Bus::Raise(EventTypes::OnLowStaminaStart);
        lowStamina = true;
    }
    StartRegeneration();
    ShowStamina();
    // Raised by each use that leaves nothing, so it can come on consecutive frames.
    if (currentStamina_ == 0.0f) OnStaminaEnd.Raise();
}

void CharacterData::StartRegeneration()
{
    // Dropping the earlier subscription restarts the delay, so continuous use holds regeneration
    // off.
    regenerator_.Dispose();
    regenerator_ = rx::EveryUpdate().Delay(RegenerationDelay).Subscribe([this] { Regenerate(); });
    regenerator_.EndOnDisable(*this);
}

void CharacterData::Regenerate()
{
    // The rate is a share of the limit: 0.1 with a limit of 50 gives back 5 per second.
    float gained = StaminaRegeneration() * maxStamina_ * engine::Time().DeltaTime();
    currentStamina_ = std::clamp(currentStamina_ + gained, 0.0f, maxStamina_);
    if (lowStamina && StaminaPercent() > LowStaminaPercent()) {
        Bus::Raise(EventTypes::OnLowStaminaEnd);
        lowStamina = false;
    }
    ShowStamina();
}

void CharacterData::ShowStamina() const
{
    if (KV::FillPanel* bar = Hud::StaminaBar()) bar->SetFill(StaminaPercent());
}

void CharacterData::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<CharacterData>("CharacterData")
        .Field("speed", &CharacterData::speed)
        .Field("stamina", &CharacterData::stamina)
        .Field("staminaCostPerSecond", &CharacterData::staminaCostPerSecond)
        .Field("staminaRegeneration", &CharacterData::staminaRegeneration)
        .Field("lowStaminaPercent", &CharacterData::lowStaminaPercent);
}

} // namespace Game
