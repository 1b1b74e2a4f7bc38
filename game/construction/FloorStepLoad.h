/*
 * Restores a completed step by placing its listed floors, first collecting them from the children
 * if the list is empty.
 */
#pragma once

#include <vector>

#include "game/construction/Floor.h"
#include "game/construction/StepLoadOperation.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

class FloorStepLoad : public StepLoadOperation {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void LoadStep() override;
    void FindFloors();

    std::vector<engine::Ref<Floor>> floors;
};

} // namespace Game
