/*
 * Applies the remote values the service already holds to a list of variable assets, once at
 * initialisation and again on each LevelLoaded event. It starts no fetch itself; each variable
 * looks up its own key and keeps its value when nothing usable is found.
 */
#include "framework/remote/RemoteConfigGetter.h"

#include "framework/boot/MainManager.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void RemoteConfigGetter::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<RemoteConfigGetter>("RemoteConfigGetter")
        .Field("variables", &RemoteConfigGetter::variables)
        .Method<&RemoteConfigGetter::Initialize>("Initialize");
}

void RemoteConfigGetter::Initialize()
{
    MainManager::Instance().EventManager().Register(
        EventTypes::LevelLoaded, Managers::Events::BusCallback::Bind<&RemoteConfigGetter::OnLevelLoaded>(this), false);
    GetVariablesFromRemote();
}

// The hub can be gone before this component, and then there is no bus left to leave.
void RemoteConfigGetter::OnDestroy()
{
    // Registered for the run, so it leaves the bus itself when its scene goes.
    if (MainManager* hub = MainManager::Existing())
        hub->EventManager().Unregister(
            EventTypes::LevelLoaded, Managers::Events::BusCallback::Bind<&RemoteConfigGetter::OnLevelLoaded>(this));
}

void RemoteConfigGetter::OnLevelLoaded(Managers::Events::EventArgs*)
{
    GetVariablesFromRemote();
}

void RemoteConfigGetter::GetVariablesFromRemote()
{
    for (const auto& variable : variables)
        if (variable) variable->GetFromRemote();
}

} // namespace KV
