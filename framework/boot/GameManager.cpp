/*
 * Brings a level up once its scene has loaded. The interface and input start first, then this
 * object becomes the hub's game manager, then the bus listeners are added, and last LevelStart is
 * raised at once or tied to the first hold. A later LevelSuccess event advances the saved level
 * number.
 */
#include "framework/boot/GameManager.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <stdexcept>

#include "framework/boot/MainManager.h"
#include "framework/events/EventRunner.h"
#include "framework/level/LevelManager.h"
#include "platform/engine/loop/Prefs.h"

namespace KV {

using Managers::Events::BusCallback;
using Managers::Events::EventRunner;

void GameManager::OnSceneLoadComplete()
{
    MainManager& hub = MainManager::Instance();
    UI().Initialize();
    Input().Initialize();
    // Must precede LevelStart: until it is set, the hub's GameManager() and UIManager() throw for
    // a listener that asks for them.
    hub.SetGameManager(this);
    auto& bus = hub.EventManager();
    bus.Register(EventTypes::LevelSuccess, BusCallback::Bind<&GameManager::LevelSuccess>(this), true);
    if (hub.EditorGameSettings().controllerType == ControllerType::None) {
        EventRunner::LevelStart();
        return;
    }
    // Per level: a level left before the first touch must not leave this waiting for the next one.
    bus.Register(EventTypes::OnHoldStart, BusCallback::Bind<&GameManager::StartGame>(this), true);
}

void GameManager::StartGame(Managers::Events::EventArgs*)
{
    EventRunner::LevelStart();
    // Makes the start one-shot; left registered, the next hold would raise LevelStart again. The
    // same method and object are bound here as at registration.
    MainManager::Instance().EventManager().Unregister(
        EventTypes::OnHoldStart, BusCallback::Bind<&GameManager::StartGame>(this));
}

void GameManager::LevelSuccess(Managers::Events::EventArgs*)
{
    engine::Preferences& prefs = engine::Prefs();
    // A missing key counts as 0, so the first success stores 1 and the next one 2.
    prefs.SetInt("Level", prefs.GetInt("Level", 0) + 1);
}

void GameManager::Home()
{
    MainManager::Instance().LevelManager().LoadMenuLevel();
}

KV::InputManager& GameManager::Input() const
{
    if (!inputManager) throw std::logic_error("GameManager: 'inputManager' is not set");
    return *inputManager;
}

KV::UIManager& GameManager::UI() const
{
    if (!uiManager) throw std::logic_error("GameManager: 'uiManager' is not set");
    return *uiManager;
}

void GameManager::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<GameManager>("GameManager")
        .Base<KVSceneBehaviour>()
        .Field("inputManager", &GameManager::inputManager)
        .Field("uiManager", &GameManager::uiManager)
        .Method<&GameManager::Home>("Home");
}

} // namespace KV
