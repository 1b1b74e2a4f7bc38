#pragma once

#include "platform/tween/TweenNode.h"

namespace engine {
class Engine;
}

#include <cstddef>
#include <memory>
#include <vector>

namespace tween {

// Steps every running top-level tween once per frame. Tweens started from a tween's own
// callback join at the end of the step and run from the next one.
class TweenRunner {
public:
    void Add(std::shared_ptr<TweenNode> node);
    void Step(float scaledDeltaTime, float unscaledDeltaTime);
    void KillAll();
    std::size_t Count() const { return running_.size() + added_.size(); }

private:
    void Sweep();

    std::vector<std::shared_ptr<TweenNode>> running_;
    std::vector<std::shared_ptr<TweenNode>> added_;
    bool stepping_ = false;
};

// The runner the tween factories start their tweens on.
TweenRunner& Runner();

// Gives `engine` a fresh runner, stepped in its animation phase with the frame's game and
// unscaled time. Call once per engine, after making it; tweens of an earlier engine are
// dropped without callbacks.
void Install(engine::Engine& engine);

} // namespace tween
