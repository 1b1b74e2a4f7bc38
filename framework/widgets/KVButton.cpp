/*
 * Answers a click with a scale punch and, if enabled, a light vibration. OnClick is registered as
 * a method so that it can be hooked up by name.
 */
#include "framework/widgets/KVButton.h"

#include "framework/effects/HapticControllerKV.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/tween/TransformTweens.h"

namespace KV {

void KVButton::OnClick()
{
    Punch();
    if (haveHaptic) HapticControllerKV::Instance().Vibrate(engine::HapticPreset::LightImpact);
}

void KVButton::Punch()
{
    // Completing brings a running punch to its end before the new one begins; otherwise the new
    // one would start from a mid-swing scale.
    punchTween_.Complete();
    punchTween_ = tween::PunchScale(GetTransform(), glm::vec3(punch), duration, vibrato, 1.0f);
    // Unscaled time lets the punch play while the game's time scale is 0.
    punchTween_.SetTimeMode(tween::TimeMode::Unscaled);
}

void KVButton::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<KVButton>("KVButton")
        .Field("punch", &KVButton::punch)
        .Field("duration", &KVButton::duration)
        .Field("vibrato", &KVButton::vibrato)
        .Field("haveHaptic", &KVButton::haveHaptic)
        .Method<&KVButton::OnClick>("OnClick");
}

} // namespace KV
