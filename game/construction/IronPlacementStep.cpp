#include "game/construction/IronPlacementStep.h"

#include "game/props/HiddenObject.h"
#include "game/vehicles/IronPlacer.h"

namespace Game {

void IronPlacementStep::GetIronBarCount()
{
    ironBarCount = static_cast<int>(GetComponentsInChildren<HiddenObject>(true).size());
}

void IronPlacementStep::Initialize()
{
    if (ironBarCount == 0) GetIronBarCount();
    FloorStep::Initialize();
    SplineCharacter* driver = character.Get();
    if (auto* placer = driver ? driver->GetComponentInChildren<IronPlacer>() : nullptr)
        placer->SetStackCount(ironBarCount);
}

} // namespace Game
