/*
 * One call assigns the same material to each renderer found through this object's hierarchy.
 */
#include "framework/MaterialChanger.h"

#include "platform/engine/Renderer.h"

namespace KV::Utility {

void MaterialChanger::ChangeMaterials() {
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetSharedMaterial(material.Get());
}

} // namespace KV::Utility
