#pragma once

#include "platform/engine/scenes/ActionList.h"
#include "platform/engine/objects/Behaviour.h"

namespace KV {

class KVEventTrigger : public engine::Behaviour {
public:
    void Raise() { myEvent.Invoke(); }

    engine::ActionList myEvent;
};

} // namespace KV
