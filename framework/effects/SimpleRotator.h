#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace KV::Utility {

// Turns about its local axes, in degrees per second of game time.
class SimpleRotator : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    glm::vec3 rotationSpeed { 0.0f };

protected:
    void Update() override;
};

} // namespace KV::Utility
