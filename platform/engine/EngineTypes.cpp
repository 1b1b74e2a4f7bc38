#include "platform/engine/EngineTypes.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace engine {

void RegisterEngineTypes(ComponentRegistry& registry)
{
    registry.AddObjectType<Object>("Object").Method<&Object::SetActive>("SetActive");
    registry.AddComponent<Behaviour>("Behaviour").Method<&Behaviour::SetEnabled>("SetEnabled");
    registry.AddComponent<Transform>("Transform");
}

} // namespace engine
