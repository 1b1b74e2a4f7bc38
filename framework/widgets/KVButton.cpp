#include "framework/widgets/KVButton.h"

#include "framework/effects/HapticControllerKV.h"
#include "platform/tween/TransformTweens.h"

namespace KV {

void KVButton::OnClick()
{
    Punch();
    if (haveHaptic) HapticControllerKV::Instance().Vibrate(engine::HapticPreset::LightImpact);
}

void KVButton::Punch()
{
    punchTween_.Complete();
    punchTween_ = tween::PunchScale(GetTransform(), glm::vec3(punch), duration, vibrato, 1.0f);
    punchTween_.SetTimeMode(tween::TimeMode::Unscaled);
}

} // namespace KV
