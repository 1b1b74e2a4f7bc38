#pragma once

#include "base/Event.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/Ref.h"
#include "platform/spline/SplinePath.h"

namespace engine {
class ComponentRegistry;
}

namespace spline {

// Moves its object along a path at a speed in units per second of game time, facing the way
// it goes. It stops at the end (percent 1) and then raises EndReached, once per run.
class SplineFollower final : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void SetSpline(engine::Ref<SplinePath> spline);
    const engine::Ref<SplinePath>& Spline() const { return spline_; }
    // Rebuilds the path from its points and pose, and puts the follower back on it.
    void Rebuild();
    // Puts the follower at `percent` and makes that its start.
    void Restart(double percent);
    // Back to the start.
    void Restart() { Restart(startPercent_); }

    bool Follow() const { return follow_; }
    void SetFollow(bool follow) { follow_ = follow; }
    float FollowSpeed() const { return followSpeed_; }
    void SetFollowSpeed(float unitsPerSecond) { followSpeed_ = unitsPerSecond; }
    double Percent() const { return percent_; }

    base::Event<>& EndReached() { return endReached_; }

    // One frame's travel.
    void Advance(float deltaTime);

protected:
    void Awake() override { Restart(startPercent_); }
    void Update() override;

private:
    void Place();

    engine::Ref<SplinePath> spline_;
    bool follow_ = true;
    float followSpeed_ = 1.0f;
    double percent_ = 0.0;
    double startPercent_ = 0.0;
    bool atEnd_ = false;
    base::Event<> endReached_;
};

} // namespace spline
