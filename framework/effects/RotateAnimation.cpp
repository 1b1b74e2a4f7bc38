/*
 * Sets a local rotation from game time every frame while the component is enabled.
 */
#include "framework/effects/RotateAnimation.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <algorithm>
#include <cmath>

#include "platform/engine/loop/Time.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scenes/FieldCodec.h"
#include "platform/rx/Observable.h"

namespace KV::Utility {

void RotateAnimation::OnEnable()
{
    updater = rx::EveryUpdate().Subscribe([this] {
        // The offset is in seconds and is scaled too: 0.5 at speed 2 shifts by one whole cycle.
        double cycles = (engine::Time().GameTime() + offset) * speed;
        // Keeps the fraction, also below zero: 2.75 and -0.25 both give 0.75. It drops from nearly
        // 1 to 0, so a curve with unequal ends makes the pose jump.
        auto t = static_cast<float>(cycles - std::floor(cycles));
        float d = std::clamp(ease.Evaluate(t), 0.0f, 1.0f);
        GetTransform().SetLocalRotation(engine::RotationFromEuler(from + (to - from) * d));
    });
    updater.EndOnDisable(*this);
}

void RotateAnimation::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<RotateAnimation>("RotateAnimation")
        .Field("speed", &RotateAnimation::speed)
        .Field("offset", &RotateAnimation::offset)
        .Field("from", &RotateAnimation::from)
        .Field("to", &RotateAnimation::to)
        .Field("ease", &RotateAnimation::ease);
}

} // namespace KV::Utility
