/*
 * Holds an outline and a material as plain data for another component to pick up; it does no
 * geometry of its own.
 */
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Material.h"

namespace engine {
class ComponentRegistry;
}

namespace KV::Utility {

// Authoring: the polygon's points and the material of its mesh.
class PointGizmoHandler : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void SetMaterial(engine::Material* material) { textureMaterial = material; }
    engine::Material* GetMaterial() const { return textureMaterial.Get(); }
    // Returns a copy, so a caller can change its list without touching `vertices`, and later edits
    // here don't reach that caller.
    std::vector<glm::vec2> GetPoints() const { return vertices; }

    std::vector<glm::vec2> vertices;
    engine::Ref<engine::Material> textureMaterial;
};

} // namespace KV::Utility
