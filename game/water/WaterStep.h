#pragma once

#include "game/construction/FloorStep.h"
#include "game/water/HoseBulger.h"
#include "game/water/Water.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Fills the level's pool: hands the pool, the hose head and the hose to the water vehicle.
class WaterStep : public FloorStep {
public:
    void Initialize() override;

    static void Describe(engine::ComponentRegistry& registry);

    engine::Ref<Water> water;
    engine::Ref<engine::Transform> hoseHead;
    engine::Ref<HoseBulger> hoseBulger;
};

} // namespace Game
