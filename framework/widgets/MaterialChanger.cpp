/*
 * Puts one material on the renderers that a search of the children finds, each time
 * ChangeMaterials is called; the method is registered so that it can be run by name.
 */
#include "framework/widgets/MaterialChanger.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"

#include "platform/engine/render/Renderer.h"

namespace KV::Utility {

void MaterialChanger::ChangeMaterials()
{
    // The field is read at the time of the call, so assigning another material later needs a new
    // call.
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetSharedMaterial(material.Get());
}

void MaterialChanger::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<MaterialChanger>("MaterialChanger")
        .Field("material", &MaterialChanger::material)
        .Method<&MaterialChanger::ChangeMaterials>("ChangeMaterials");
}

} // namespace KV::Utility
