/*
 * Floor step that adds a land mesh to the arguments.
 */
#pragma once

#include "game/construction/FloorStep.h"
#include "platform/spline/SplineMesh.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

class StoneFillerStep : public FloorStep {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize() override;

    // Read once in Initialize; later changes do not reach the arguments.
    engine::Ref<spline::SplineMesh> land;
};

} // namespace Game
