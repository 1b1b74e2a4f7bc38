#pragma once

#include "game/farming/FieldTractor.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Hoes a field: the hoe drops while it is over the ground, and the field's dirt grows behind it.
class TractorGrubber : public FieldTractor {
public:
    void SetHoe(float y);

    static void Describe(engine::ComponentRegistry& registry);

    engine::Ref<engine::Transform> hoePoint;
    engine::Ref<engine::Transform> hoe;
    float minY = 0.0f;
    float maxY = 0.5f;
    float duration = 0.2f;
    engine::Ref<engine::Collider> hoeTrigger;
    std::vector<engine::Ref<engine::ParticleSystem>> dirtEffects;

protected:
    engine::Transform* ToolPoint() const override { return hoePoint.Get(); }
    engine::Collider* ToolTrigger() const override { return hoeTrigger.Get(); }
    const std::vector<engine::Ref<engine::ParticleSystem>>& ToolEffects() const override { return dirtEffects; }
    void SetTool(bool working) override;
    void Work(Farming::FarmingLand& land) override { land.StartHoe(hoePoint.Get()); }

private:
    tween::Tween hoeMoveTween_;
};

} // namespace Game
