#pragma once

#include "framework/EventCallback.h"
#include "framework/EventManager.h"

namespace Game::Bus {

using KV::Managers::Events::BusCallback;
using KV::Managers::Events::EventArgs;

KV::Managers::Events::EventManager& Events();

// For the running level only: dropped at level end. A callback registered again replaces
// itself, so a pooled object that serves many steps never collects duplicates.
void RegisterForLevel(EventTypes type, const BusCallback& callback);
void Unregister(EventTypes type, const BusCallback& callback);
void Raise(EventTypes type, EventArgs* args = nullptr);

} // namespace Game::Bus
