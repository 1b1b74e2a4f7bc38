/*
 * Passes the land mesh to the floor step through its step arguments, which are set before the base
 * initialisation so that they are already in place when it runs.
 */
#include "game/construction/BulldozerStep.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void BulldozerStep::Initialize()
{
    auto arguments = std::make_unique<BulldozerStepArgs>();
    arguments->Land = land;
    SetStepArguments(std::move(arguments));
    FloorStep::Initialize();
}

void BulldozerStep::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<BulldozerStep>("BulldozerStep").Base<FloorStep>().Field("land", &BulldozerStep::land);
}

} // namespace Game
