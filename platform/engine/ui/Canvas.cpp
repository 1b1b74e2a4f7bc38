/*
 * Registers the canvas as a component whose camera reference can be set as a field.
 */
#include "platform/engine/ui/Canvas.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace engine {

void Canvas::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<Canvas>("Canvas").Field("worldCamera", &Canvas::worldCamera_);
}

} // namespace engine
