/*
 * Routes each raise to a per-type channel in a fixed table, with a separate channel for stationary
 * samples. Channels start closed and Initialize opens the members' ones, so it must run before any
 * registration or raise. Registrations flagged for auto-removal are also recorded, and the
 * level-end callback undoes those records.
 */
#include "framework/events/EventManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace KV::Managers::Events {

EventManager::EventManager()
{
    for (BusChannel& channel : events)
        channel.Close();
}

void EventManager::Initialize()
{
    for (EventTypes type : AllEventTypes()) {
        auto index = static_cast<size_t>(type);
        // With 64 slots, 63 is the last number that fits; a negative one converts to a huge index
        // and throws too.
        if (index >= events.size()) throw std::logic_error("EventManager: event numbers outgrew the table");
        events[index].Open();
    }
    auto autoUnregister = BusCallback::Bind<&EventManager::AutoUnregister>(this);
    // Passing false keeps the cleanup itself registered across levels.
    Register(EventTypes::LevelFinish, autoUnregister, false);
    Register(EventTypes::LevelRestart, autoUnregister, false);
}

void EventManager::InvokeWatched(EventTypes eventType, EventArgs* eventArgs)
{
    // Looked up before tracing, so a non-member throws without leaving a trace line.
    BusChannel& channel = EntryOf(eventType);
    TraceBusEvent(eventType, eventArgs);
    channel.Raise(eventArgs);
}

void EventManager::NoEntry(EventTypes eventType)
{
    throw std::out_of_range("EventManager: no entry for event type " + std::to_string(static_cast<int32_t>(eventType)));
}

void EventManager::Register(EventTypes eventType, const BusCallback& callback, bool autoUnregister)
{
    EntryOf(eventType).Add(callback);
    if (autoUnregister) autoUnregisterEvents.emplace_back(eventType, callback);
}

void EventManager::RegisterOnce(EventTypes eventType, const BusCallback& callback, bool autoUnregister)
{
    EntryOf(eventType).AddOnce(callback);
    if (autoUnregister) autoUnregisterEvents.emplace_back(eventType, callback);
}

void EventManager::Unregister(EventTypes eventType, const BusCallback& callback)
{
    EntryOf(eventType).Remove(callback);
}

void EventManager::AutoUnregister(EventArgs*)
{
    // Callbacks removed here still run in the current raise, which keeps the list it began with.
    for (const EventCallback& record : autoUnregisterEvents)
        Unregister(record.eventType, record.callback);
    for (const EventCallback& record : fastEvents)
        onStationary.Remove(record.callback);
    autoUnregisterEvents.clear();
    fastEvents.clear();
}

void EventManager::RegisterOnStationary(const BusCallback& callback, bool autoUnregister)
{
    onStationary.Add(callback);
    if (autoUnregister) fastEvents.emplace_back(EventTypes::OnStationary, callback);
}

void EventManager::UnregisterOnStationary(const BusCallback& callback)
{
    onStationary.Remove(callback);
    // Only the record of this callback goes: another one's removal at level end must still happen.
    auto record = std::find_if(
        fastEvents.rbegin(), fastEvents.rend(), [&](const EventCallback& r) { return r.callback == callback; });
    // A reverse iterator's base lies one past its element: for a match at index 1,
    // next(record).base() points to index 1.
    if (record != fastEvents.rend()) fastEvents.erase(std::next(record).base());
}

} // namespace KV::Managers::Events
