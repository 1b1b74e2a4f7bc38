/*
 * Keeps the timing and state of one animation. Step adds up time for top-level tweens and a
 * sequence calls Goto directly; either way Goto handles delay, loops and easing, then calls
 * Render, the update callback and, at the end, Finish.
 */
#include "platform/tween/TweenNode.h"

#include "platform/engine/objects/ErrorBoundary.h"

#include <cmath>
#include <limits>

namespace tween {

float TweenNode::FullDuration() const
{
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return delay + duration * static_cast<float>(loops > 0 ? loops : 1);
}

bool TweenNode::Step(float deltaTime)
{
    if (!IsActive()) return false;
    if (!TargetsAlive()) {
        Kill();
        return false;
    }
    elapsed_ += deltaTime;
    Goto(static_cast<float>(elapsed_));
    return IsActive();
}

void TweenNode::Complete()
{
    if (!IsActive() || nested_) return;
    if (!TargetsAlive()) {
        Kill();
        return;
    }
    if (loops >= 0) {
        Goto(FullDuration());
        return;
    }
    // An endless tween has no final time for Goto, so its begin and last frame are done here.
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    Render(easing(1.0f));
    if (onUpdate) engine::Guarded(nullptr, "a tween's update callback", onUpdate);
    Finish();
}

void TweenNode::Goto(float time)
{
    if (!IsActive() || time < delay) return;
    if (!begun_) {
        begun_ = true;
        state_ = State::Running;
        Begin();
    }
    float t = time - delay;
    float fraction = 1.0f;
    // The same subtraction as for t, so a jump to FullDuration() finishes despite rounding.
    bool finished = loops >= 0 && t >= FullDuration() - delay;
    if (!finished && duration > 0.0f) {
        // With delay 1, duration 2 and 3 loops, time 4.5 gives t = 3.5, loop 1 and fraction 0.75.
        int loop = static_cast<int>(std::floor(t / duration));
        if (loop != loop_) {
            loop_ = loop;
            OnLoopRestart();
        }
        fraction = (t - static_cast<float>(loop) * duration) / duration;
    }
    Render(easing(fraction));
    if (onUpdate) engine::Guarded(nullptr, "a tween's update callback", onUpdate);
    if (finished) Finish();
}

void TweenNode::Rewind()
{
    if (!begun_ || state_ == State::Killed) return;
    // Revives a completed child, which Goto would otherwise ignore.
    state_ = State::Running;
    loop_ = 0;
    OnLoopRestart();
    Render(easing(0.0f));
}

void TweenNode::Finish()
{
    if (!IsActive()) return; // completed from its own update callback
    state_ = State::Completed;
    if (onComplete) engine::Guarded(nullptr, "a tween's completion callback", onComplete);
}

void TweenNode::Release()
{
    // A callback that captures its own tween's handle would keep the node alive in a cycle.
    onUpdate = nullptr;
    onComplete = nullptr;
    alive = nullptr;
}

} // namespace tween
