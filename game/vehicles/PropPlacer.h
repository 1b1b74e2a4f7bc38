#pragma once

#include "game/vehicles/ConstructionVehicle.h"
#include "platform/engine/physics/Collider.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Lets the props below its path reveal themselves while it works.
class PropPlacer : public ConstructionVehicle {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize(StepArgs* args) override;
    void StartVehicle() override;
    void StopVehicle() override;

    engine::Ref<engine::Collider> trigger;
};

} // namespace Game
