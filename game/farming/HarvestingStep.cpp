/*
 * Wraps the step's plant count in arguments, from which the harvester takes its gauge maximum.
 */
#include "game/farming/HarvestingStep.h"

#include "game/farming/HarvestingStepArgs.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void HarvestingStep::Initialize()
{
    auto arguments = std::make_unique<HarvestingStepArgs>();
    arguments->PlantCount = plantCount;
    // Set before the base Initialize, so that the arguments are in place when it runs.
    SetStepArguments(std::move(arguments));
    FloorStep::Initialize();
}

void HarvestingStep::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<HarvestingStep>("HarvestingStep")
        .Base<FloorStep>()
        .Field("plantCount", &HarvestingStep::plantCount);
}

} // namespace Game
