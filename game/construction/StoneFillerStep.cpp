#include "game/construction/StoneFillerStep.h"

namespace Game {

void StoneFillerStep::Initialize()
{
    auto arguments = std::make_unique<StoneFillerStepArgs>();
    arguments->Land = land;
    SetStepArguments(std::move(arguments));
    FloorStep::Initialize();
}

} // namespace Game
