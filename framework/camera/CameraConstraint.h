#pragma once

#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// A world-space canvas that turns with the main camera, and can make it the canvas's camera.
class CameraConstraint : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    bool registerCameraToCanvas = false;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> camera;
};

} // namespace KV
