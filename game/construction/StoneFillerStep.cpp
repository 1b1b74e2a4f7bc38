/*
 * Wraps the step's land mesh in StoneFillerStepArgs and gives it to the floor step it builds on.
 */
#include "game/construction/StoneFillerStep.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void StoneFillerStep::Initialize()
{
    auto arguments = std::make_unique<StoneFillerStepArgs>();
    arguments->Land = land;
    // Set before the base initialises, so the arguments are already in place when it runs.
    SetStepArguments(std::move(arguments));
    FloorStep::Initialize();
}

void StoneFillerStep::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<StoneFillerStep>("StoneFillerStep").Base<FloorStep>().Field("land", &StoneFillerStep::land);
}

} // namespace Game
