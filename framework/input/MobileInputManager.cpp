/*
 * Registers MobileInputManager as a component under its own name, with no fields or base listed.
 */
#include "framework/input/MobileInputManager.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace KV::Utility {

void MobileInputManager::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<MobileInputManager>("MobileInputManager");
}

} // namespace KV::Utility
