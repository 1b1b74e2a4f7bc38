#pragma once

#include "base/Delegate.h"
#include "framework/events/EventArgs.h"
#include "framework/events/EventTypes.h"

namespace KV::Managers::Events {

// Every bus callback takes the raiser's record, which may be null.
using BusCallback = base::Delegate<void(EventArgs*)>;

// One registration to undo at the end of the level.
struct EventCallback {
    EventCallback(EventTypes eventType, BusCallback callback) : eventType(eventType), callback(std::move(callback)) { }
    EventTypes eventType;
    BusCallback callback;
};

} // namespace KV::Managers::Events
