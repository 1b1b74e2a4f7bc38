#pragma once

#include <glm/glm.hpp>

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace engine {
class ComponentRegistry;
}

namespace Game::Farming {

// One fruit of a plant: it grows over its own part of the plant's growth and shrinks away
// when harvested.
class Vegetable : public engine::Behaviour {
public:
    static constexpr int HarvestRotateVibrato = 10;

    void Grow(float grow);
    void Harvest();
    bool Harvested() const { return harvested_; }

    static void Describe(engine::ComponentRegistry& registry);

    engine::AnimationCurve growCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    glm::vec2 remap { 0.0f, 1.0f };
    float harvestScaleDuration = 0.3f;
    float harvestScaleDelay = 0.0f;
    tween::Ease harvestScaleEase = tween::kDefaultEase;
    glm::vec3 harvestPunchRot { 0.0f };
    float harvestRotateDuration = 0.3f;
    tween::Ease harvestRotateEase = tween::kDefaultEase;

private:
    bool harvested_ = false;
    tween::Sequence harvestSeq_;
};

} // namespace Game::Farming
