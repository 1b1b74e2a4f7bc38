#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "framework/events/BusChannel.h"
#include "framework/events/BusTrace.h"
#include "framework/events/EventCallback.h"

namespace KV::Managers::Events {

// The one synchronous bus. Callbacks run on the raiser's stack in registration order, over the
// list as it was when the raise began; nothing is caught.
class EventManager {
public:
    EventManager();
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    void Initialize();

    // An event type without an entry (not a member, or before Initialize) throws std::out_of_range.
    void Register(EventTypes eventType, const BusCallback& callback, bool autoUnregister);
    void Unregister(EventTypes eventType, const BusCallback& callback);
    // Register after removing an equal callback: one entry however often it is called.
    void RegisterOnce(EventTypes eventType, const BusCallback& callback, bool autoUnregister);
    // Inline: with tracing off, an outermost raise of a member tests one byte of its channel.
    void InvokeEvent(EventTypes eventType, EventArgs* eventArgs)
    {
        BusChannel& channel = SlotOf(eventType);
        if (!channel.IsIdle() || engine::Trace::AnyEnabled()) [[unlikely]]
            return InvokeWatched(eventType, eventArgs);
        channel.RaiseIdle(eventArgs);
    }

    // Drops every per-level registration; first callback of LevelFinish and LevelRestart.
    void AutoUnregister(EventArgs* args);

    // The drag samples' channel: no map lookup per sample.
    void RegisterOnStationary(const BusCallback& callback, bool autoUnregister);
    void UnregisterOnStationary(const BusCallback& callback);
    void RunOnStationary(Vector3Args* args) { onStationary.Raise(args); }

private:
    BusChannel& SlotOf(EventTypes eventType)
    {
        auto index = static_cast<size_t>(eventType);
        if (index >= events.size()) NoEntry(eventType);
        return events[index];
    }
    // The channel of a member; anything else throws.
    BusChannel& EntryOf(EventTypes eventType)
    {
        BusChannel& channel = SlotOf(eventType);
        if (channel.IsClosed()) NoEntry(eventType);
        return channel;
    }
    // A raise that is nested, traced or of no member.
    void InvokeWatched(EventTypes eventType, EventArgs* eventArgs);
    [[noreturn]] static void NoEntry(EventTypes eventType);

    std::vector<EventCallback> autoUnregisterEvents;
    std::vector<EventCallback> fastEvents;
    // Room for every number in use. A fixed table inside the bus: a raise reaches its list
    // without loading the table's bounds.
    static constexpr size_t EventTypeSlots = 64;
    // By the type's number; open for members once initialised.
    std::array<BusChannel, EventTypeSlots> events {};
    BusChannel onStationary;
};

} // namespace KV::Managers::Events
