#pragma once

#include "base/Event.h"
#include "platform/engine/objects/Behaviour.h"

namespace Game {

// The level's driving modifiers as the character and the vehicles read them: no power-up is
// active until the power-ups add and remove theirs.
class PlayerDataController : public engine::Behaviour {
public:
    float speedMultiplier = 1.0f;
    bool unlimitedStamina = false;

    base::Event<> OnSpeedStart;
    base::Event<> OnSpeedEnd;
    base::Event<> OnStaminaStart;
    base::Event<> OnStaminaEnd;
};

} // namespace Game
