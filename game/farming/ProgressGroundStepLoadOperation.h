#pragma once

#include <vector>

#include "game/construction/StepLoadOperation.h"
#include "game/farming/FarmingLand.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Restores a finished hoeing or seeding step: its fields stand hoed, seeded, or both.
class ProgressGroundStepLoadOperation : public StepLoadOperation {
public:
    void LoadStep() override;
    // Authoring: every field below this operation, hidden ones included.
    void GetLands();

    static void Describe(engine::ComponentRegistry& registry);

    std::vector<engine::Ref<Farming::FarmingLand>> farmingLands;
    bool setFullHoe = false;
    bool setFullSeed = false;
};

} // namespace Game
