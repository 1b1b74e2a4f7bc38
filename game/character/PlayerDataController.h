#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Event.h"
#include "framework/boot/IInitializable.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/rx/Disposable.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// The level's driving modifiers as the character and the vehicles read them: the active
// power-ups by name. A name already active is neither extended nor replaced; different names
// stack. Nothing is saved: the power-ups end with the level.
class PlayerDataController : public engine::Behaviour, public KV::IInitializable {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize() override;
    void AddSpeedMultiplier(const std::string& name, float value, float time);
    void RemoveSpeedMultiplier(const std::string& name);
    void UpdateSpeed();
    void AddStamina(const std::string& name, float time);
    void RemoveStamina(const std::string& name);
    void UpdateStamina();

    float speedMultiplier = 1.0f;
    bool unlimitedStamina = false;
    std::map<std::string, float> speedMultipliers;
    std::vector<std::string> staminaPowerups;

    base::Event<> OnSpeedStart;
    base::Event<> OnSpeedEnd;
    base::Event<> OnStaminaStart;
    base::Event<> OnStaminaEnd;

private:
    void StartTimer(float time, std::function<void()> expire);

    std::vector<rx::Disposable> timers_;
};

} // namespace Game
