/*
 * Both overloads share one static tween and kill it first, or a running tween would overwrite the
 * newer scale.
 */
#include "framework/boot/TimeManager.h"

#include "platform/engine/loop/Time.h"
#include "platform/engine/objects/Object.h"
#include "platform/tween/Tweens.h"

namespace KV {

void TimeManager::SetTime(float timeScale)
{
    timeTween.Kill();
    engine::Time().SetTimeScale(timeScale);
}

void TimeManager::SetTime(float timeScale, float duration, tween::Ease ease)
{
    timeTween.Kill();
    timeTween = tween::To<float>([] { return engine::Time().TimeScale(); },
        [](const float& scale) { engine::Time().SetTimeScale(scale); }, timeScale, duration);
    // Unscaled, because a tween in scaled time could never climb back from a scale of 0.
    timeTween.SetEase(ease).SetTimeMode(tween::TimeMode::Unscaled);
}

} // namespace KV
