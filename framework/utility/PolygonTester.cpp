/*
 * Pulls points and material from the handler, triangulates the points and stores the result in the
 * component's own fields. The work happens only when DoTriangulate is called, so later edits to
 * the handler need another call.
 */
#include "framework/utility/PolygonTester.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"

#include "framework/utility/Triangulator.h"
#include "platform/engine/render/Renderer.h"

namespace KV::Utility {

void PolygonTester::DoTriangulate()
{
    // Checked before any field is written, so a failed call leaves the previous result intact.
    if (!handler) throw std::logic_error("PolygonTester: 'handler' is not set");
    vertices2D = handler->GetPoints();
    meshMaterial = handler->GetMaterial();
    // The indices are positions in vertices2D, so meshVertices below has to keep the same order
    // and count.
    meshTriangles = Triangulator(vertices2D).Triangulate();
    meshVertices.clear();
    for (glm::vec2 point : vertices2D)
        meshVertices.emplace_back(point, 0.0f);
    auto* renderer = GetComponent<engine::Renderer>();
    // A renderer is added only when none is found, so repeated calls reuse the first one.
    if (!renderer) renderer = &GetObject().AddComponent<engine::Renderer>();
    renderer->SetSharedMaterial(meshMaterial.Get());
}

void PolygonTester::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<PolygonTester>("PolygonTester")
        .Field("handler", &PolygonTester::handler)
        .Method<&PolygonTester::DoTriangulate>("DoTriangulate");
}

} // namespace KV::Utility
