#pragma once

#include <memory>
#include <vector>

#include "framework/events/BusChannel.h"
#include "framework/events/EventCallback.h"

namespace KV::Managers::Events {

// The one synchronous bus. Callbacks run on the raiser's stack in registration order, over the
// list as it was when the raise began; nothing is caught.
class EventManager {
public:
    EventManager() = default;
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    void Initialize();

    // An event type without an entry (not a member, or before Initialize) throws std::out_of_range.
    void Register(EventTypes eventType, const BusCallback& callback, bool autoUnregister);
    void Unregister(EventTypes eventType, const BusCallback& callback);
    // Register after removing an equal callback: one entry however often it is called.
    void RegisterOnce(EventTypes eventType, const BusCallback& callback, bool autoUnregister);
    void InvokeEvent(EventTypes eventType, EventArgs* eventArgs);

    // Drops every per-level registration; first callback of LevelFinish and LevelRestart.
    void AutoUnregister(EventArgs* args);

    // The drag samples' channel: no map lookup per sample.
    void RegisterOnStationary(const BusCallback& callback, bool autoUnregister);
    void UnregisterOnStationary(const BusCallback& callback);
    void RunOnStationary(Vector3Args* args);

private:
    using Entry = BusChannel;

    Entry& EntryOf(EventTypes eventType);

    std::vector<EventCallback> autoUnregisterEvents;
    std::vector<EventCallback> fastEvents;
    // By the type's number; empty for numbers that are no member.
    std::vector<std::unique_ptr<Entry>> events;
    Entry onStationary;
};

} // namespace KV::Managers::Events
