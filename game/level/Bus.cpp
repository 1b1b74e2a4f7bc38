/*
 * Forwards registration and raising of level events to the event manager reached through the hub,
 * which is fetched anew on each call rather than kept.
 */
#include "game/level/Bus.h"

#include "framework/boot/MainManager.h"

namespace Game::Bus {

KV::Managers::Events::EventManager& Events()
{
    return KV::MainManager::Instance().EventManager();
}

void RegisterForLevel(EventTypes type, const BusCallback& callback)
{
    Events().RegisterOnce(type, callback, true);
}

void Unregister(EventTypes type, const BusCallback& callback)
{
    Events().Unregister(type, callback);
}

void Raise(EventTypes type, EventArgs* args)
{
    Events().InvokeEvent(type, args);
}

} // namespace Game::Bus
