#include "game/construction/FloorStepLoad.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void FloorStepLoad::FindFloors()
{
    floors.clear();
    for (Floor* floor : GetComponentsInChildren<Floor>(true))
        floors.emplace_back(floor);
}

void FloorStepLoad::LoadStep()
{
    // Collected at load when the scene data did not list them.
    if (floors.empty()) FindFloors();
    for (const auto& floor : floors)
        if (floor) floor->PlaceFloors();
}

void FloorStepLoad::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<FloorStepLoad>("FloorStepLoad")
        .Base<StepLoadOperation>()
        .Field("floors", &FloorStepLoad::floors);
}

} // namespace Game
