#pragma once

#include "platform/engine/objects/ComponentRegistry.h"

namespace spline {

// "SplinePath" (points, type: 0 linear / 1 Catmull-Rom, samplesPerSegment), "SplineFollower"
// (spline, follow, followSpeed, startPercent) and "SplineMesh" (spline, clipFrom, clipTo).
void RegisterTypes(engine::ComponentRegistry& registry);

} // namespace spline
