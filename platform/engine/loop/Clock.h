#pragma once

#include <cstdint>

namespace engine {

// The engine's clocks on a virtual timeline: each frame advances real time by the frame's
// duration; unscaled time follows it, game time follows it times the time scale. Real time
// keeps running while the time scale is 0.
class Clock {
public:
    static constexpr double DefaultFrameRate = 60.0;
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;
    // Sums of frame steps drift by a few ulps; what falls due within this margin is taken as due.
    static constexpr double Tolerance = 1e-9;

    // Game-time step of the frame; the fixed timestep while fixed updates run.
    float DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double GameTime() const { return gameTime_; }
    double UnscaledTime() const { return unscaledTime_; }
    double RealTime() const { return realTime_; }
    uint64_t FrameCount() const { return frameCount_; }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale);

    float FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float seconds);

    // Non-positive means the platform default.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    int VSyncCount() const { return vSyncCount_; }
    void SetVSyncCount(int count) { vSyncCount_ = count; }

    // Real duration of one frame on the virtual clock.
    double FrameDuration() const;

    void BeginFrame(double realSeconds);
    // True while another fixed step is due in this frame; each true consumes one step.
    bool NextFixedStep();

private:
    float timeScale_ = 1.0f;
    float fixedDeltaTime_ = 0.02f;
    int targetFrameRate_ = -1;
    int vSyncCount_ = 0;

    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double gameTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double realTime_ = 0.0;
    uint64_t frameCount_ = 0;

    double fixedAccumulator_ = 0.0;
    int fixedStepsLeft_ = 0;
    bool inFixedStep_ = false;
};

} // namespace engine
