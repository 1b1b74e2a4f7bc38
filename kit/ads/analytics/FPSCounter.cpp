/*
 * Smooths the frame rate at every update but publishes a rounded value at intervals, which keeps
 * the label steady.
 */
#include "kit/ads/analytics/FPSCounter.h"

#include "platform/engine/loop/Engine.h"

#include <cmath>

void FPSCounter::SetPosition(float x, float y)
{
    x_ = x;
    y_ = y;
}

void FPSCounter::Update()
{
    float unscaled = engine::Time().UnscaledDeltaTime();
    // A zero delta is skipped to avoid dividing by it. At 0.02 seconds, 50 enters with weight 0.1,
    // adding 5 to nine tenths of the old average.
    if (unscaled > 0.0f) averageFps_ = expSmoothingFactor_ * averageFps_ + (1.0f - expSmoothingFactor_) / unscaled;
    if (timeSinceUpdate_ < refreshFrequency_) {
        timeSinceUpdate_ += engine::Time().DeltaTime();
        return;
    }
    fps_ = static_cast<int>(std::nearbyint(averageFps_));
    timeSinceUpdate_ = 0.0f;
}
