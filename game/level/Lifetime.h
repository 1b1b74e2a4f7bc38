#pragma once

#include <functional>

#include "platform/engine/objects/Component.h"

namespace Game {

// For tweens that call back into a component: they die silently with it.
inline std::function<bool()> AliveWhile(engine::Component& owner) {
    engine::Ref<engine::Component> held(owner);
    return [held] { return static_cast<bool>(held); };
}

} // namespace Game
