#pragma once

#include "framework/events/EventArgs.h"
#include "framework/events/EventTypes.h"
#include "platform/engine/loop/Trace.h"

namespace KV::Managers::Events {

// One "bus" line on the engine's trace, when tracing is on.
void WriteBusTrace(EventTypes eventType, const EventArgs* eventArgs);

// Inline: with tracing off a raise pays one relaxed read.
inline void TraceBusEvent(EventTypes eventType, const EventArgs* eventArgs)
{
    if (engine::Trace::AnyEnabled()) WriteBusTrace(eventType, eventArgs);
}

} // namespace KV::Managers::Events
