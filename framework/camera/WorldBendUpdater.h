#pragma once

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/WorldBendController.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// Drives the world-bending effect by hand, once after every frame's movement.
class WorldBendUpdater : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    engine::Ref<engine::WorldBendController> curvedWorldController;

protected:
    void LateUpdate() override;
};

} // namespace KV
