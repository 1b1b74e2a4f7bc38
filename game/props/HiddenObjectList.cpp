/*
 * Calls Show on the listed objects and skips empty entries; those already put in place by
 * ShowDirectly ignore the call.
 */
#include "game/props/HiddenObjectList.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void HiddenObjectList::HideAll()
{
    for (const auto& object : hiddenObjects)
        if (object) object->Show();
}

void HiddenObjectList::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<HiddenObjectList>("HiddenObjectList")
        .Field("hiddenObjects", &HiddenObjectList::hiddenObjects)
        .Method<&HiddenObjectList::HideAll>("HideAll");
}

} // namespace Game
