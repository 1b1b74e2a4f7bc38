#pragma once

#include "game/construction/StepArgs.h"
#include "game/water/HoseBulger.h"
#include "game/water/Water.h"

namespace Game {

// The level's pool, hose head and hose that the water step hands its vehicle.
class WaterStepArgs : public StepArgs {
public:
    engine::Ref<Game::Water> Water;
    engine::Ref<engine::Transform> HoseHead;
    engine::Ref<Game::HoseBulger> HoseBulger;
};

} // namespace Game
