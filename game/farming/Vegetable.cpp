/*
 * Scales a fruit with its plant's growth and plays its harvest. Grow may be called on every step
 * of the plant's tween; once Harvest has set harvested_, the scale is left to the harvest
 * animation alone.
 */
#include "game/farming/Vegetable.h"

#include <algorithm>

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"
#include "platform/tween/Linked.h"
#include "platform/tween/TransformTweens.h"

namespace Game::Farming {

void Vegetable::Grow(float grow)
{
    if (harvested_) return;
    // With remap (0.25, 0.75) a growth of 0.5 gives t = 0.5, and 0.1 is clamped to 0. Equal bounds
    // give 0, which avoids a division by zero.
    float t = remap.x == remap.y ? 0.0f : std::clamp((grow - remap.x) / (remap.y - remap.x), 0.0f, 1.0f);
    GetTransform().SetLocalScale(glm::vec3(growCurve.Evaluate(t)));
}

void Vegetable::Harvest()
{
    if (harvested_) return;
    harvested_ = true;
    engine::Transform& fruit = GetTransform();
    tween::Tween shrink = tween::Scale(fruit, glm::vec3(0.0f), harvestScaleDuration);
    shrink.SetEase(harvestScaleEase).SetDelay(harvestScaleDelay);
    tween::Tween punch =
        tween::PunchRotation(fruit, harvestPunchRot, harvestRotateDuration, HarvestRotateVibrato, 1.0f);
    punch.SetEase(harvestRotateEase);
    harvestSeq_ = tween::Sequence::Create();
    // Both tweens are placed at 0, so the fruit twists while it shrinks, the shrink after its own
    // delay.
    harvestSeq_.Insert(0.0f, shrink).Insert(0.0f, punch);
    tween::LinkTo(harvestSeq_, *this);
}

void Vegetable::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<Vegetable>("Vegetable")
        .Field("growCurve", &Vegetable::growCurve)
        .Field("remap", &Vegetable::remap)
        .Field("harvestScaleDuration", &Vegetable::harvestScaleDuration)
        .Field("harvestScaleDelay", &Vegetable::harvestScaleDelay)
        .Field("harvestScaleEase", &Vegetable::harvestScaleEase)
        .Field("harvestPunchRot", &Vegetable::harvestPunchRot)
        .Field("harvestRotateDuration", &Vegetable::harvestRotateDuration)
        .Field("harvestRotateEase", &Vegetable::harvestRotateEase);
}

} // namespace Game::Farming
