#pragma once

#include "platform/engine/objects/Object.h"
#include "platform/spline/SplineMesh.h"

namespace Game {

// Where `point` stands along the land's path, 0 … 1; 0 for a land without a path.
double ProjectOnLand(const spline::SplineMesh& land, const engine::Transform& point);

} // namespace Game
