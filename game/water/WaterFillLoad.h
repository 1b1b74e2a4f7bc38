#pragma once

#include "game/construction/StepLoadOperation.h"
#include "game/water/Water.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Restores a finished water step: the pool stands full.
class WaterFillLoad : public StepLoadOperation {
public:
    void LoadStep() override;
    // Authoring: the pool below this operation.
    void FindWater();

    static void Describe(engine::ComponentRegistry& registry);

    engine::Ref<Water> water;
};

} // namespace Game
