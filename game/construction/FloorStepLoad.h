#pragma once

#include <vector>

#include "game/construction/Floor.h"
#include "game/construction/StepLoadOperation.h"

namespace Game {

class FloorStepLoad : public StepLoadOperation {
public:
    void LoadStep() override;
    void FindFloors();

    std::vector<engine::Ref<Floor>> floors;
};

} // namespace Game
