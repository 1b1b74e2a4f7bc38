/*
 * Progress is kept as a percent of the path's length, and each change of it ends in Place, which
 * writes position and heading to the transform. Reaching the end latches a flag that stops further
 * travel until Restart clears it; changing or rebuilding the spline does not.
 */
#include "platform/spline/SplineFollower.h"

#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace spline {

void SplineFollower::SetSpline(engine::Ref<SplinePath> spline)
{
    spline_ = std::move(spline);
    Place();
}

void SplineFollower::Rebuild()
{
    if (SplinePath* path = spline_.Get()) path->Rebuild();
    Place();
}

void SplineFollower::Restart(double percent)
{
    percent_ = ClampPercent(percent);
    startPercent_ = percent_;
    atEnd_ = false;
    Place();
}

void SplineFollower::Update()
{
    Advance(engine::Engine::Current().GetClock().DeltaTime());
}

void SplineFollower::Advance(float deltaTime)
{
    if (!follow_ || atEnd_) return;
    SplinePath* spline = spline_.Get();
    if (!spline) return;
    double length = spline->GetPath().Length();
    // A path without length has nowhere to go: its start is its end.
    percent_ = length > 0.0 ? ClampPercent(percent_ + followSpeed_ * deltaTime / length) : 1.0;
    Place();
    if (percent_ >= 1.0) {
        // Set before raising, so a listener that calls Restart is not overruled afterwards.
        atEnd_ = true;
        endReached_.Raise();
    }
}

void SplineFollower::Place()
{
    SplinePath* spline = spline_.Get();
    // Without points Evaluate would give the origin, so the object is left where it is.
    if (!spline || spline->GetPath().Points().empty()) return;
    const Path& path = spline->GetPath();
    engine::Transform& transform = GetTransform();
    glm::vec3 position = path.Evaluate(percent_);
    transform.SetPosition(position);
    glm::vec3 direction = path.Direction(percent_);
    // Straight up or down there is no heading to turn to; keep the last one.
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    // The cross product also vanishes for the zero direction of a path without length.
    if (glm::length(glm::cross(direction, up)) > 1e-5f) transform.LookAt(position + direction, up);
}

void SplineFollower::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<SplineFollower>("SplineFollower")
        .Field("spline", &SplineFollower::spline_)
        .Field("follow", &SplineFollower::follow_)
        .Field("followSpeed", &SplineFollower::followSpeed_)
        .Field("startPercent", &SplineFollower::startPercent_);
}

} // namespace spline
