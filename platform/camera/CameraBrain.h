#pragma once

#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace camera {

// On the main camera: after every frame's updates it places the live virtual camera for its
// targets and gives this object's camera that pose and lens. Without a live one the camera is
// left as it is.
class CameraBrain final : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

protected:
    void LateUpdate() override;
};

} // namespace camera
