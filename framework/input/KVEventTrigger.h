#pragma once

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/scenes/ActionList.h"

namespace KV {

class KVEventTrigger : public engine::Behaviour {
public:
    void Raise() { myEvent.Invoke(); }

    engine::ActionList myEvent;
};

} // namespace KV
