#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/objects/Object.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Puts its target somewhere within the area each time it is enabled.
class PositionRandomizer : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    engine::Ref<engine::Transform> target;
    glm::vec3 area { 0.0f };

protected:
    void OnEnable() override;
};

} // namespace Game
