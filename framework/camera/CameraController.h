#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// A follow camera: every physics step it closes a share of the way to its target plus an
// offset, then looks at the target.
class CameraController : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    engine::Ref<engine::Transform> target;
    float smoothSpeed = 0.125f;
    glm::vec3 offset { 0.0f };

protected:
    void FixedUpdate() override;
};

} // namespace KV
