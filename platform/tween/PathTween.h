#pragma once

#include "platform/spline/Path.h"
#include "platform/tween/TweenNode.h"
#include "platform/tween/Tweeners.h"

namespace tween {

struct PathOptions {
    spline::PathType type = spline::PathType::Linear;
    int resolution = 10; // straight pieces per span of a Catmull-Rom path
    bool speedBased = false; // the duration given is a speed in units per second
};

// Moves along a path at constant speed; progress is the share of the path's length.
class PathTween final : public TweenNode {
public:
    PathTween(spline::Path path, Setter<glm::vec3> setter) : path_(std::move(path)), setter_(std::move(setter)) { }

    const spline::Path& Shape() const { return path_; }

private:
    void Render(float progress) override { setter_(path_.Evaluate(progress)); }

    spline::Path path_;
    Setter<glm::vec3> setter_;
};

} // namespace tween
