#include "platform/spline/SplineTypes.h"

#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplineMesh.h"
#include "platform/spline/SplinePath.h"

namespace spline {

void RegisterTypes(engine::ComponentRegistry& registry)
{
    registry.AddComponent<SplinePath>("SplinePath")
        .Field("points", &SplinePath::localPoints_)
        .Field("type", &SplinePath::type_)
        .Field("samplesPerSegment", &SplinePath::samplesPerSegment_);
    registry.AddComponent<SplineFollower>("SplineFollower")
        .Field("spline", &SplineFollower::spline_)
        .Field("follow", &SplineFollower::follow_)
        .Field("followSpeed", &SplineFollower::followSpeed_)
        .Field("startPercent", &SplineFollower::startPercent_);
    registry.AddComponent<SplineMesh>("SplineMesh")
        .Field("spline", &SplineMesh::spline_)
        .Field("clipFrom", &SplineMesh::clipFrom_)
        .Field("clipTo", &SplineMesh::clipTo_);
}

} // namespace spline
