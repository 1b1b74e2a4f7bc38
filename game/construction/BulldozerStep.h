/*
 * Declares a floor step that adds a land mesh to its arguments.
 */
#pragma once

#include "game/construction/FloorStep.h"
#include "platform/spline/SplineMesh.h"

namespace Game {

class BulldozerStep : public FloorStep {
public:
    void Initialize() override;

    engine::Ref<spline::SplineMesh> land;
};

} // namespace Game
