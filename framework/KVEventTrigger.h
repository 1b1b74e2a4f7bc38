/*
 * A component that holds a list of actions and runs it when raised.
 */
#pragma once

#include "platform/engine/ActionList.h"
#include "platform/engine/Behaviour.h"

namespace KV {

class KVEventTrigger : public engine::Behaviour {
public:
    void Raise() { myEvent.Invoke(); }

    engine::ActionList myEvent;
};

} // namespace KV
