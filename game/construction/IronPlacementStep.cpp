/*
 * Counts the hidden bars below the step and gives that number to the character's iron placer as
 * its stack size. A count of 0 is taken as not yet counted.
 */
#include "game/construction/IronPlacementStep.h"

#include "game/props/HiddenObject.h"
#include "game/vehicles/IronPlacer.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void IronPlacementStep::GetIronBarCount()
{
    ironBarCount = static_cast<int>(GetComponentsInChildren<HiddenObject>(true).size());
}

void IronPlacementStep::Initialize()
{
    if (ironBarCount == 0) GetIronBarCount();
    // The base call must come first, since it may take the character from the pool.
    FloorStep::Initialize();
    SplineCharacter* driver = character.Get();
    if (auto* placer = driver ? driver->GetComponentInChildren<IronPlacer>() : nullptr)
        placer->SetStackCount(ironBarCount);
}

void IronPlacementStep::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<IronPlacementStep>("IronPlacementStep")
        .Base<FloorStep>()
        .Field("ironBarCount", &IronPlacementStep::ironBarCount);
}

} // namespace Game
