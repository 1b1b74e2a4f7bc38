#include "game/water/WaterFillLoad.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void WaterFillLoad::FindWater()
{
    water = engine::Ref<Water>(GetComponentInChildren<Water>(true));
}

void WaterFillLoad::LoadStep()
{
    // Found at load when the scene data did not name it.
    if (!water) FindWater();
    if (water) water->FillWater(1.0f);
}

void WaterFillLoad::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<WaterFillLoad>("WaterFillLoad")
        .Base<StepLoadOperation>()
        .Field("water", &WaterFillLoad::water);
}

} // namespace Game
