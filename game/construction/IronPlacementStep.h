#pragma once

#include "game/construction/FloorStep.h"

namespace Game {

class IronPlacementStep : public FloorStep {
public:
    void Initialize() override;
    // The hidden bars below the step.
    void GetIronBarCount();

    int ironBarCount = 0;
};

} // namespace Game
