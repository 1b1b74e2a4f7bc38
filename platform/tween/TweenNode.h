#pragma once

#include "platform/tween/Easing.h"

#include <functional>

namespace tween {

// Which clock drives a tween: game time (stops at time scale 0) or unscaled time.
enum class TimeMode { Scaled, Unscaled };

// One running animation: timing (delay, loops, ease), callbacks and a liveness check.
// Tweeners and sequences derive from it; code outside the library holds Tween handles.
class TweenNode {
public:
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    float duration = 0.0f; // of one loop, without the delay
    float delay = 0.0f;
    int loops = 1; // plays; -1 restarts for ever
    Easing easing;
    TimeMode timeMode = TimeMode::Scaled;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<bool()> alive; // the tween dies silently once this reads false

    bool IsActive() const { return state_ != State::Completed && state_ != State::Killed; }
    bool IsKilled() const { return state_ == State::Killed; }
    bool IsNested() const { return nested_; }
    void SetNested() { nested_ = true; }

    // Delay plus every loop; infinite for endless loops.
    float FullDuration() const;

    // Advances a top-level tween; false once it has finished for any reason.
    bool Step(float deltaTime);
    // Jumps to the end state and calls the completion callback.
    void Complete();
    void Kill() { state_ = State::Killed; }

    // Places the tween at `time` since its own start (delay included), running callbacks.
    void Goto(float time);
    // Back to the start state so that a looping parent can play it again.
    void Rewind();
    // Drops callbacks and children once the tween is over, so captured state is freed.
    virtual void Release();

    virtual bool TargetsAlive() const { return !alive || alive(); }

protected:
    TweenNode() = default;

    // Called once, when the delay has passed: start values are read here.
    virtual void Begin() { }
    // Shows the tween at eased progress (0 start, 1 end; may overshoot).
    virtual void Render(float progress) = 0;
    virtual void OnLoopRestart() { }

private:
    enum class State { Waiting, Running, Completed, Killed };

    void Finish();

    State state_ = State::Waiting;
    bool nested_ = false;
    bool begun_ = false;
    int loop_ = 0;
    double elapsed_ = 0.0;
};

} // namespace tween
