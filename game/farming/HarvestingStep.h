#pragma once

#include "game/construction/FloorStep.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Harvests a field: tells the harvester how many plants fill its bin.
class HarvestingStep : public FloorStep {
public:
    void Initialize() override;

    static void Describe(engine::ComponentRegistry& registry);

    int plantCount = 0;
};

} // namespace Game
