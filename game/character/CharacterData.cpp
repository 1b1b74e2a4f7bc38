#include "game/character/CharacterData.h"

#include <algorithm>

#include "game/level/Bus.h"
#include "game/level/Hud.h"
#include "platform/engine/loop/Engine.h"
#include "platform/rx/Observable.h"

namespace Game {

void CharacterData::Initialize() {
    ReadLimits();
    if (speed) speed->AddLevelUpHandler(*this, [this] { _maxSpeed = speed->value; });
    if (stamina) stamina->AddLevelUpHandler(*this, [this] { _maxStamina = stamina->value; });
}

void CharacterData::ReadLimits() {
    _maxSpeed = speed ? speed->value : 0.0f;
    _maxStamina = stamina ? stamina->value : 0.0f;
}

void CharacterData::ResetForStep() {
    // The upgrades may have changed since the first step: a reset level, a new level.
    ReadLimits();
    _currentStamina = _maxStamina;
    lowStamina = false;
    Bus::Raise(EventTypes::OnLowStaminaEnd);
    ShowStamina();
}

float CharacterData::StaminaPercent() const {
    if (_maxStamina == 0.0f) return 0.0f;
    return std::clamp(_currentStamina / _maxStamina, 0.0f, 1.0f);
}

void CharacterData::UseStamina(float share) {
    float used = engine::Time().DeltaTime() * std::clamp(share, 0.0f, 1.0f) * StaminaCostPerSecond();
    _currentStamina = std::clamp(_currentStamina - used, 0.0f, _maxStamina);
    if (!lowStamina && StaminaPercent() <= LowStaminaPercent()) {
        Bus::Raise(EventTypes::OnLowStaminaStart);
        lowStamina = true;
    }
    StartRegeneration();
    ShowStamina();
    if (_currentStamina == 0.0f) OnStaminaEnd.Raise();
}

void CharacterData::StartRegeneration() {
    _regenerator.Dispose();
    _regenerator = rx::EveryUpdate().Delay(RegenerationDelay).Subscribe([this] { Regenerate(); });
    _regenerator.EndOnDisable(*this);
}

void CharacterData::Regenerate() {
    float gained = StaminaRegeneration() * _maxStamina * engine::Time().DeltaTime();
    _currentStamina = std::clamp(_currentStamina + gained, 0.0f, _maxStamina);
    if (lowStamina && StaminaPercent() > LowStaminaPercent()) {
        Bus::Raise(EventTypes::OnLowStaminaEnd);
        lowStamina = false;
    }
    ShowStamina();
}

void CharacterData::ShowStamina() const {
    if (KV::FillPanel* bar = Hud::StaminaBar()) bar->SetFill(StaminaPercent());
}

} // namespace Game
