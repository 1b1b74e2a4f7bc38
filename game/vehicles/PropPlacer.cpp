/*
 * Keeps a trigger collider enabled from StartVehicle to StopVehicle and leaves the reaction to
 * whatever it touches.
 */
#include "game/vehicles/PropPlacer.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void PropPlacer::Initialize(StepArgs* args)
{
    ConstructionVehicle::Initialize(args);
    // Off until StartVehicle, whatever state the scene or an earlier step left it in.
    if (trigger) trigger->SetEnabled(false);
}

void PropPlacer::StartVehicle()
{
    if (trigger) trigger->SetEnabled(true);
}

void PropPlacer::StopVehicle()
{
    ConstructionVehicle::StopVehicle();
    if (trigger) trigger->SetEnabled(false);
}

void PropPlacer::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<PropPlacer>("PropPlacer").Base<ConstructionVehicle>().Field("trigger", &PropPlacer::trigger);
}

} // namespace Game
