#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "framework/utility/PointGizmoHandler.h"

namespace engine {
class ComponentRegistry;
}

namespace KV::Utility {

// Authoring: triangulates the handler's polygon into a flat mesh drawn with its material.
class PolygonTester : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void DoTriangulate();

    engine::Ref<PointGizmoHandler> handler;
    std::vector<glm::vec2> vertices2D;
    engine::Ref<engine::Material> meshMaterial;
    // The mesh made: the points at z = 0 and three indices per triangle.
    std::vector<glm::vec3> meshVertices;
    std::vector<int> meshTriangles;
};

} // namespace KV::Utility
