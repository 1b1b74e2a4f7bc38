#pragma once

#include "platform/tween/TweenNode.h"

#include <memory>
#include <vector>

namespace tween {

// Children placed on one timeline; the sequence lasts until its last child ends.
class SequenceNode final : public TweenNode {
public:
    SequenceNode() { easing = Ease::Linear; }

    // Starts `child` at `time` on the timeline (children are kept in start order).
    void Insert(float time, std::shared_ptr<TweenNode> child);
    // Where the next appended child starts, and where the last appended one started.
    float End() const { return end_; }
    float LastStart() const { return lastStart_; }
    void Extend(float time);

    bool TargetsAlive() const override;
    void Release() override;

private:
    struct Child {
        float start;
        std::shared_ptr<TweenNode> node;
    };

    void Render(float progress) override;
    void OnLoopRestart() override;
    void Place(float time);

    std::vector<Child> children_;
    float end_ = 0.0f;
    float lastStart_ = 0.0f;
};

} // namespace tween
