#pragma once

#include "platform/engine/objects/Component.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Marks where a step's path ends.
class StepFinisher : public engine::Component {
public:
    static void Describe(engine::ComponentRegistry& registry);
};

} // namespace Game
