#pragma once

#include "platform/engine/render/AnimationCurve.h"
#include "platform/tween/Ease.h"

#include <memory>

namespace tween {

// The shape a tween runs along: a named ease, or a keyframe curve over [0, 1].
class Easing {
public:
    Easing() = default;
    Easing(Ease ease, float overshoot = kDefaultOvershoot) : ease_(ease), overshoot_(overshoot) { }
    Easing(engine::AnimationCurve curve) : curve_(std::make_shared<const engine::AnimationCurve>(std::move(curve))) { }

    float operator()(float t) const { return curve_ ? curve_->Evaluate(t) : Evaluate(ease_, t, overshoot_); }

private:
    Ease ease_ = kDefaultEase;
    float overshoot_ = kDefaultOvershoot;
    std::shared_ptr<const engine::AnimationCurve> curve_; // shared so copying an easing never copies keys
};

} // namespace tween
