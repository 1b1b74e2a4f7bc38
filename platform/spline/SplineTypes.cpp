/*
 * Registers the spline components by handing the registry to the Describe of each type in turn.
 */
#include "platform/spline/SplineTypes.h"

#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplineMesh.h"
#include "platform/spline/SplinePath.h"

namespace spline {

void RegisterTypes(engine::ComponentRegistry& registry)
{
    SplinePath::Describe(registry);
    SplineFollower::Describe(registry);
    SplineMesh::Describe(registry);
}

} // namespace spline
