/*
 * Stores which stretch of the path's mesh is shown and declares the component's fields to the
 * registry.
 */
#include "platform/spline/SplineMesh.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace spline {

void SplineMesh::SetClipRange(double from, double to)
{
    // Each end is clamped on its own, so a range of 0.8 to 0.2 stays reversed.
    clipFrom_ = ClampPercent(from);
    clipTo_ = ClampPercent(to);
}

void SplineMesh::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<SplineMesh>("SplineMesh")
        .Field("spline", &SplineMesh::spline_)
        .Field("clipFrom", &SplineMesh::clipFrom_)
        .Field("clipTo", &SplineMesh::clipTo_);
}

} // namespace spline
