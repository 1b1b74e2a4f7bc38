/*
 * Packs the pool, hose head and hose of the level into the step arguments that WaterFiller reads
 * in its Initialize.
 */
#include "game/water/WaterStep.h"

#include "game/water/WaterStepArgs.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void WaterStep::Initialize()
{
    auto arguments = std::make_unique<WaterStepArgs>();
    arguments->Water = water;
    arguments->HoseHead = hoseHead;
    arguments->HoseBulger = hoseBulger;
    // Ownership moves to the step, ahead of the base call, so the arguments are in place when
    // FloorStep initializes.
    SetStepArguments(std::move(arguments));
    FloorStep::Initialize();
}

void WaterStep::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<WaterStep>("WaterStep")
        .Base<FloorStep>()
        .Field("water", &WaterStep::water)
        .Field("hoseHead", &WaterStep::hoseHead)
        .Field("hoseBulger", &WaterStep::hoseBulger);
}

} // namespace Game
