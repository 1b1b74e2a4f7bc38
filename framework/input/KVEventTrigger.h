/*
 * Lets a scene object run a configured list of actions: Raise invokes whatever myEvent holds at
 * that moment.
 */
#pragma once

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/scenes/ActionList.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

class KVEventTrigger : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Raise() { myEvent.Invoke(); }

    engine::ActionList myEvent;
};

} // namespace KV
