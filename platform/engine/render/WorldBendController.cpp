/*
 * Registers the component and, on each ManualUpdate call, counts the call and publishes the
 * position and curvature as global shader values.
 */
#include "platform/engine/render/WorldBendController.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/render/Shader.h"

namespace engine {

void WorldBendController::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<WorldBendController>("WorldBendController")
        .Field("curvature", &WorldBendController::curvature);
}

void WorldBendController::ManualUpdate()
{
    ++manualUpdates_;
    // w is 1, as for a point in homogeneous coordinates.
    Shader::SetGlobalVector(PivotProperty, glm::vec4(GetTransform().Position(), 1.0f));
    Shader::SetGlobalFloat(CurvatureProperty, curvature);
}

} // namespace engine
