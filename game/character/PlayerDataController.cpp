/*
 * Keeps two sets of named, timed power-ups and derives the speed multiplier and the unlimited
 * stamina flag from them. An Add call stores the name and starts a timer that calls the matching
 * Remove, and both recompute the derived value. Start events mark the first entry of an empty set,
 * end events its return to empty.
 */
#include "game/character/PlayerDataController.h"

#include <algorithm>

#include "game/level/Bus.h"
#include "game/level/Level.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/rx/Observable.h"

namespace Game {

void PlayerDataController::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<PlayerDataController>("PlayerDataController")
        .Field("speedMultiplier", &PlayerDataController::speedMultiplier)
        .Field("unlimitedStamina", &PlayerDataController::unlimitedStamina);
}

void PlayerDataController::Initialize()
{
    speedMultiplier = 1.0f;
    unlimitedStamina = false;
    if (Level* level = Level::Running()) level->SetPlayerData(this);
}

void PlayerDataController::StartTimer(float time, std::function<void()> expire)
{
    // Finished timers are cleared out whenever a new one starts, so the list does not keep
    // growing.
    std::erase_if(timers_, [](const rx::Disposable& timer) { return timer.IsDisposed(); });
    rx::Disposable timer = rx::Timer(time).Subscribe([expire = std::move(expire)](auto) { expire(); });
    // The expiry callbacks use this component, so the timer ends when it is disabled.
    timer.EndOnDisable(*this);
    timers_.push_back(std::move(timer));
}

void PlayerDataController::AddSpeedMultiplier(const std::string& name, float value, float time)
{
    if (speedMultipliers.contains(name)) return;
    // Raised before the value is stored: a listener still reads the old multiplier here, while the
    // bus event below comes after the update.
    if (speedMultipliers.empty()) OnSpeedStart.Raise();
    speedMultipliers[name] = value;
    StartTimer(time, [this, name] { RemoveSpeedMultiplier(name); });
    UpdateSpeed();
    Bus::Raise(EventTypes::SpeedPowerUpStart);
}

void PlayerDataController::UpdateSpeed()
{
    if (speedMultipliers.empty()) {
        speedMultiplier = 1.0f;
        OnSpeedEnd.Raise();
        return;
    }
    float sum = 0.0f;
    for (const auto& [name, value] : speedMultipliers)
        sum += value;
    // Bonuses add up rather than multiply: 0.5 and 0.25 together give 1.75.
    speedMultiplier = 1.0f + sum;
}

void PlayerDataController::RemoveSpeedMultiplier(const std::string& name)
{
    // An unknown name stops here, so an entry already removed raises no further end events.
    if (speedMultipliers.erase(name) == 0) return;
    UpdateSpeed();
    Bus::Raise(EventTypes::SpeedPowerUpEnd);
}

void PlayerDataController::AddStamina(const std::string& name, float time)
{
    if (std::ranges::find(staminaPowerups, name) != staminaPowerups.end()) return;
    if (staminaPowerups.empty()) OnStaminaStart.Raise();
    staminaPowerups.push_back(name);
    // The name is captured by value, since the caller's string may be gone when the timer fires.
    StartTimer(time, [this, name] { RemoveStamina(name); });
    UpdateStamina();
}

void PlayerDataController::UpdateStamina()
{
    unlimitedStamina = !staminaPowerups.empty();
    if (!unlimitedStamina) OnStaminaEnd.Raise();
}

void PlayerDataController::RemoveStamina(const std::string& name)
{
    auto found = std::ranges::find(staminaPowerups, name);
    if (found == staminaPowerups.end()) return;
    staminaPowerups.erase(found);
    UpdateStamina();
}

} // namespace Game
