/*
 * Walks the listed plants and lets the subclass put each one into its end state through Restore:
 * GrowFull after irrigation, HarvestFull after harvest. An empty list is filled from the children
 * first.
 */
#include "game/farming/PlantStepLoad.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void PlantStepLoad::GetPlants()
{
    // Cleared first, so that collecting again doesn't list a plant twice.
    plants.clear();
    for (Farming::Plant* plant : GetComponentsInChildren<Farming::Plant>(true))
        plants.emplace_back(plant);
}

void PlantStepLoad::LoadStep()
{
    // Collected at load when the scene data did not list them.
    if (plants.empty()) GetPlants();
    for (const auto& plant : plants)
        if (plant) Restore(*plant);
}

void IrrigationStepLoad::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<IrrigationStepLoad>("IrrigationStepLoad")
        .Base<StepLoadOperation>()
        .Field("plants", &IrrigationStepLoad::plants);
}

void HarvestStepLoad::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<HarvestStepLoad>("HarvestStepLoad")
        .Base<StepLoadOperation>()
        .Field("plants", &HarvestStepLoad::plants);
}

} // namespace Game
