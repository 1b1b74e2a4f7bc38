#include "platform/spline/SplineMesh.h"

namespace spline {

void SplineMesh::SetClipRange(double from, double to)
{
    clipFrom_ = ClampPercent(from);
    clipTo_ = ClampPercent(to);
}

} // namespace spline
