#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/objects/Behaviour.h"

namespace engine {

class ComponentRegistry;

// The world-bending shader effect's controller: the shaders bend the world away from the
// pivot (its own position) by `curvature`. It publishes both to every shader only when told to,
// once after each frame's movement, through ManualUpdate.
class WorldBendController final : public Behaviour {
public:
    static constexpr const char* PivotProperty = "_WorldBendPivot";
    static constexpr const char* CurvatureProperty = "_WorldBendCurvature";

    static void Describe(ComponentRegistry& registry);

    void ManualUpdate();
    int ManualUpdates() const { return manualUpdates_; }

    float curvature = 0.0f;

private:
    int manualUpdates_ = 0;
};

} // namespace engine
