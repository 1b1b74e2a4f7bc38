#pragma once

#include "framework/events/EventCallback.h"
#include "framework/events/EventManager.h"

namespace Game::Bus {

using KV::Managers::Events::BusCallback;
using KV::Managers::Events::EventArgs;

KV::Managers::Events::EventManager& Events();

// For the running level only: dropped at level end. A callback registered again replaces
// itself, so a pooled object that serves many steps never collects duplicates.
void RegisterForLevel(EventTypes type, const BusCallback& callback);
void Unregister(EventTypes type, const BusCallback& callback);
void Raise(EventTypes type, EventArgs* args = nullptr);

// The press and release of the screen, for the running level.
template<auto Down, auto Up, class T> void RegisterHoldForLevel(T* receiver)
{
    RegisterForLevel(EventTypes::OnHoldStart, BusCallback::Bind<Down>(receiver));
    RegisterForLevel(EventTypes::OnHoldFinish, BusCallback::Bind<Up>(receiver));
}

template<auto Down, auto Up, class T> void UnregisterHold(T* receiver)
{
    Unregister(EventTypes::OnHoldStart, BusCallback::Bind<Down>(receiver));
    Unregister(EventTypes::OnHoldFinish, BusCallback::Bind<Up>(receiver));
}

} // namespace Game::Bus
