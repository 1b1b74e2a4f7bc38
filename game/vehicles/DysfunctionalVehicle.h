#pragma once

#include "game/vehicles/ConstructionVehicle.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Carried for show: it does no work.
class DysfunctionalVehicle : public ConstructionVehicle {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void StartVehicle() override { }
};

} // namespace Game
