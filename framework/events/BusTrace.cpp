/*
 * Writes a bus event to the trace with its name, number and fields.
 */
#include "framework/events/BusTrace.h"

#include <nlohmann/json.hpp>

#include "platform/engine/loop/Trace.h"

namespace KV::Managers::Events {

void WriteBusTrace(EventTypes eventType, const EventArgs* eventArgs)
{
    if (!engine::Trace::Enabled()) return;
    // A type without a name shows as "?", but its number still identifies it.
    auto name = EventTypeName(eventType);
    engine::Trace::Emit("bus",
        { { "event", name ? *name : std::string_view("?") }, { "value", static_cast<int32_t>(eventType) },
            { "args", eventArgs ? eventArgs->Fields() : nlohmann::json(nullptr) } });
}

} // namespace KV::Managers::Events
