#pragma once

#include "game/construction/StepArgs.h"

namespace Game {

// How many plants the harvesting step has: the harvester's bin gauge fills up to it.
class HarvestingStepArgs : public StepArgs {
public:
    int PlantCount = 0;
};

} // namespace Game
