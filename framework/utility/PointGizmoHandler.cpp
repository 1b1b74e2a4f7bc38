/*
 * Registers the component with its points and material, the two values that PolygonTester later
 * reads through the getters.
 */
#include "framework/utility/PointGizmoHandler.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace KV::Utility {

void PointGizmoHandler::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<PointGizmoHandler>("PointGizmoHandler")
        .Field("vertices", &PointGizmoHandler::vertices)
        .Field("textureMaterial", &PointGizmoHandler::textureMaterial);
}

} // namespace KV::Utility
