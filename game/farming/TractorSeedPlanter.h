#pragma once

#include "game/farming/FieldTractor.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Seeds a field: seeds fall while it is over the ground, and the field's seed pattern grows
// behind it.
class TractorSeedPlanter : public FieldTractor {
public:
    static void Describe(engine::ComponentRegistry& registry);

    engine::Ref<engine::Transform> seedPoint;
    engine::Ref<engine::Collider> seedTrigger;
    std::vector<engine::Ref<engine::ParticleSystem>> seedEffects;

protected:
    engine::Transform* ToolPoint() const override { return seedPoint.Get(); }
    engine::Collider* ToolTrigger() const override { return seedTrigger.Get(); }
    const std::vector<engine::Ref<engine::ParticleSystem>>& ToolEffects() const override { return seedEffects; }
    void Work(Farming::FarmingLand& land) override { land.StartSeed(seedPoint.Get()); }
};

} // namespace Game
