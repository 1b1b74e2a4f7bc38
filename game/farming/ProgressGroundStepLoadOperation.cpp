/*
 * Puts each listed field into its finished state when a step is restored. Two flags choose between
 * hoed and seeded, and an empty list is filled from the child objects before it is walked.
 */
#include "game/farming/ProgressGroundStepLoadOperation.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void ProgressGroundStepLoadOperation::GetLands()
{
    farmingLands.clear();
    for (Farming::FarmingLand* land : GetComponentsInChildren<Farming::FarmingLand>(true))
        farmingLands.emplace_back(land);
}

void ProgressGroundStepLoadOperation::LoadStep()
{
    // Collected at load when the scene data did not list them.
    if (farmingLands.empty()) GetLands();
    for (const auto& land : farmingLands) {
        if (!land) continue;
        // The flags are independent: with both set the field is hoed and seeded, with neither it
        // stays untouched.
        if (setFullHoe) land->SetFullHoe();
        if (setFullSeed) land->SetFullSeed();
    }
}

void ProgressGroundStepLoadOperation::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<ProgressGroundStepLoadOperation>("ProgressGroundStepLoadOperation")
        .Base<StepLoadOperation>()
        .Field("farmingLands", &ProgressGroundStepLoadOperation::farmingLands)
        .Field("setFullHoe", &ProgressGroundStepLoadOperation::setFullHoe)
        .Field("setFullSeed", &ProgressGroundStepLoadOperation::setFullSeed);
}

} // namespace Game
