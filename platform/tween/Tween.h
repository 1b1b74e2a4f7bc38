#pragma once

#include "platform/tween/Easing.h"
#include "platform/tween/TweenNode.h"

#include <functional>
#include <memory>

namespace tween {

// Handle to a tween or sequence. Empty, finished and killed tweens ignore every call, so
// "kill the previous tween" is always safe.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenNode> node) : node_(std::move(node)) { }

    bool IsActive() const { return node_ && node_->IsActive(); }
    // Stops where it is, or first jumps to the end (completion callback included).
    void Kill(bool complete = false);
    void Complete();

    Tween& SetEase(Easing easing);
    Tween& SetEase(Ease ease, float overshoot);
    Tween& SetDelay(float seconds);
    // Restarts from the beginning `loops` times in all; -1 loops for ever.
    Tween& SetLoops(int loops);
    Tween& SetTimeMode(TimeMode type);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // The tween dies silently, without callbacks, once `alive` reads false.
    Tween& SetAlive(std::function<bool()> alive);

    // Delay plus all loops, in seconds.
    float Duration() const { return node_ ? node_->FullDuration() : 0.0f; }
    const std::shared_ptr<TweenNode>& Node() const { return node_; }

private:
    std::shared_ptr<TweenNode> node_;
};

// Hands a configured node to the runner and returns its handle.
Tween Start(std::shared_ptr<TweenNode> node, float duration);

} // namespace tween
