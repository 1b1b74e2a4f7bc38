/*
 * Treats the first entry of the material list as the renderer's single material and describes only
 * that list as data; property blocks come from code.
 */
#include "platform/engine/render/Renderer.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace engine {

Material* Renderer::SharedMaterial() const
{
    return sharedMaterials_.empty() ? nullptr : sharedMaterials_.front().Get();
}

void Renderer::SetSharedMaterial(Material* material)
{
    // Entries after the first are kept.
    if (sharedMaterials_.empty())
        sharedMaterials_.emplace_back(material);
    else
        sharedMaterials_.front() = Ref<Material>(material);
}

void Renderer::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<Renderer>("Renderer").Field("sharedMaterials", &Renderer::sharedMaterials_);
}

} // namespace engine
