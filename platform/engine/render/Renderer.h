#pragma once

#include <vector>

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialPropertyBlock.h"

namespace engine {

class ComponentRegistry;

// Draws its object with shared materials and an optional property block. Nothing is drawn
// here; the state is what code and tests read.
class Renderer : public Behaviour {
public:
    static void Describe(ComponentRegistry& registry);

    const std::vector<Ref<Material>>& SharedMaterials() const { return sharedMaterials_; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials) { sharedMaterials_ = std::move(materials); }
    // The first shared material, or nullptr.
    Material* SharedMaterial() const;
    // Replaces the first shared material (or adds one to a renderer without any).
    void SetSharedMaterial(Material* material);

    // Copies the renderer's block into `block` (empty when none was set).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    bool HasPropertyBlock() const { return !propertyBlock_.IsEmpty(); }

private:
    std::vector<Ref<Material>> sharedMaterials_;
    MaterialPropertyBlock propertyBlock_;
};

} // namespace engine
