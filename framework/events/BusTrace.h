#pragma once

#include "framework/events/EventArgs.h"
#include "framework/events/EventTypes.h"

namespace KV::Managers::Events {

// One "bus" line per raise on the engine's trace, when tracing is on.
void TraceBusEvent(EventTypes eventType, const EventArgs* eventArgs);

} // namespace KV::Managers::Events
