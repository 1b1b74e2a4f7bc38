/*
 * Registers the vehicle with ConstructionVehicle as its base and adds no fields of its own.
 */
#include "game/vehicles/DysfunctionalVehicle.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void DysfunctionalVehicle::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<DysfunctionalVehicle>("DysfunctionalVehicle").Base<ConstructionVehicle>();
}

} // namespace Game
