/*
 * Registers InputControl as a component under its own name, with no fields listed.
 */
#include "framework/input/InputControl.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void InputControl::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<InputControl>("InputControl");
}

} // namespace KV
