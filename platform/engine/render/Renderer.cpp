#include "platform/engine/render/Renderer.h"

namespace engine {

Material* Renderer::SharedMaterial() const
{
    return sharedMaterials_.empty() ? nullptr : sharedMaterials_.front().Get();
}

void Renderer::SetSharedMaterial(Material* material)
{
    if (sharedMaterials_.empty())
        sharedMaterials_.emplace_back(material);
    else
        sharedMaterials_.front() = Ref<Material>(material);
}

} // namespace engine
