#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace KV {

// The global time scale, set at once or tweened in unscaled time.
class TimeManager {
public:
    static void SetTime(float timeScale);
    static void SetTime(float timeScale, float duration, tween::Ease ease);

private:
    static inline tween::Tween timeTween;
};

} // namespace KV
