#include "game/vehicles/PropPlacer.h"

namespace Game {

void PropPlacer::Initialize(StepArgs* args)
{
    ConstructionVehicle::Initialize(args);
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

} // namespace Game
