/*
 * Advances the clocks by one frame and works out how many fixed steps that frame owes. BeginFrame
 * must come first; NextFixedStep is then called until it returns false, which also switches
 * DeltaTime back to the frame's own step.
 */
#include "platform/engine/loop/Clock.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/loop/Console.h"

namespace engine {

void Clock::SetTimeScale(float scale)
{
    // Written as a negation so that NaN is refused too.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Console::Error("Time scale must be a finite number of at least 0; kept " + std::to_string(timeScale_));
        return;
    }
    timeScale_ = scale;
}

void Clock::SetFixedDeltaTime(float seconds)
{
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Console::Error("Fixed timestep must be a finite number above 0; kept " + std::to_string(fixedDeltaTime_));
        return;
    }
    fixedDeltaTime_ = seconds;
}

double Clock::FrameDuration() const
{
    return 1.0 / (targetFrameRate_ > 0 ? static_cast<double>(targetFrameRate_) : DefaultFrameRate);
}

void Clock::BeginFrame(double realSeconds)
{
    ++frameCount_;
    realTime_ += realSeconds;
    unscaledDeltaTime_ = static_cast<float>(realSeconds);
    unscaledTime_ += realSeconds;
    deltaTime_ = std::min(unscaledDeltaTime_, MaximumDeltaTime) * timeScale_;
    gameTime_ += deltaTime_;

    fixedAccumulator_ += deltaTime_;
    double steps = std::floor(fixedAccumulator_ / fixedDeltaTime_ + Tolerance);
    int maxSteps = static_cast<int>(std::ceil(MaximumDeltaTime / fixedDeltaTime_));
    fixedStepsLeft_ = std::min(static_cast<int>(steps), maxSteps);
    // Subtracts all due steps, even those above the cap, so a slow frame leaves no backlog: with
    // 0.02 s steps and time scale 2, a frame of 1/3 s owes 33, runs 17 and drops 16. The tolerance
    // can count a step slightly early, hence the floor at 0.
    fixedAccumulator_ = std::max(0.0, fixedAccumulator_ - steps * fixedDeltaTime_);
}

bool Clock::NextFixedStep()
{
    if (fixedStepsLeft_ <= 0) {
        inFixedStep_ = false;
        return false;
    }
    --fixedStepsLeft_;
    inFixedStep_ = true;
    return true;
}

} // namespace engine
