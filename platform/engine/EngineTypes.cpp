/*
 * Adds the engine's basic types to a registry through the Describe function of each.
 */
#include "platform/engine/EngineTypes.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace engine {

void RegisterEngineTypes(ComponentRegistry& registry)
{
    Object::Describe(registry);
    Behaviour::Describe(registry);
    Transform::Describe(registry);
}

} // namespace engine
