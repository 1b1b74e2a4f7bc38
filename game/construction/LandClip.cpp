/*
 * Projects a point's position onto the land's spline, giving 0 without a path.
 */
#include "game/construction/LandClip.h"

namespace Game {

double ProjectOnLand(const spline::SplineMesh& land, const engine::Transform& point)
{
    const spline::SplinePath* path = land.Spline().Get();
    return path ? path->GetPath().Project(point.Position()) : 0.0;
}

} // namespace Game
