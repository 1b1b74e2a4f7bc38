/*
 * Declares a step load operation that holds a list of floor references.
 */
#pragma once

#include <vector>

#include "game/Floor.h"
#include "game/StepLoadOperation.h"

namespace Game {

class FloorStepLoad : public StepLoadOperation {
public:
    void LoadStep() override;
    void FindFloors();

    std::vector<engine::Ref<Floor>> floors;
};

} // namespace Game
