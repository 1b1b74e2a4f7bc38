#include "framework/widgets/MaterialChanger.h"

#include "platform/engine/objects/Object.h"

#include "platform/engine/render/Renderer.h"

namespace KV::Utility {

void MaterialChanger::ChangeMaterials()
{
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetSharedMaterial(material.Get());
}

} // namespace KV::Utility
