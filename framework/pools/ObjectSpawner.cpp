/*
 * Registers the component's name and nothing more, as it has no fields or methods to expose.
 */
#include "framework/pools/ObjectSpawner.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace KV::Utility {

void ObjectSpawner::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<ObjectSpawner>("ObjectSpawner");
}

} // namespace KV::Utility
