#include "game/construction/BulldozerStep.h"

namespace Game {

void BulldozerStep::Initialize()
{
    auto arguments = std::make_unique<BulldozerStepArgs>();
    arguments->Land = land;
    SetStepArguments(std::move(arguments));
    FloorStep::Initialize();
}

} // namespace Game
