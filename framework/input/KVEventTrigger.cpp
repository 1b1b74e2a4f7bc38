/*
 * Registers KVEventTrigger with its action list as a field and Raise as a method callable through
 * the registry.
 */
#include "framework/input/KVEventTrigger.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void KVEventTrigger::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<KVEventTrigger>("KVEventTrigger")
        .Field("myEvent", &KVEventTrigger::myEvent)
        .Method<&KVEventTrigger::Raise>("Raise");
}

} // namespace KV
