#pragma once

#include "game/construction/FloorStep.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

class IronPlacementStep : public FloorStep {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize() override;
    // The hidden bars below the step.
    void GetIronBarCount();

    int ironBarCount = 0;
};

} // namespace Game
