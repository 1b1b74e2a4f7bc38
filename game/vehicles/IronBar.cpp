/*
 * Registers the marker component by name, without any fields.
 */
#include "game/vehicles/IronBar.h"

#include "platform/engine/objects/ComponentRegistry.h"

void IronBar::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<IronBar>("IronBar");
}
