#pragma once

#include "framework/boot/GameController.h"
#include "framework/boot/KVSceneBehaviour.h"
#include "framework/events/EventArgs.h"
#include "framework/input/InputManager.h"
#include "framework/panels/UIManager.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// Root of the game-control scene: starts the level's interface and the level itself.
class GameManager : public KVSceneBehaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void OnSceneLoadComplete() override;
    // Raises LevelStart at the first touch, once.
    void StartGame(Managers::Events::EventArgs* args);
    // Counts the finished level in the saved "Level".
    void LevelSuccess(Managers::Events::EventArgs* args);
    void Home();

    KV::UIManager& UI() const;
    KV::InputManager& Input() const;
    // The level root of the level scene, or nullptr before it has initialised.
    KV::GameController* GameController() const { return gameController_.Get(); }
    void SetGameController(KV::GameController* controller) { gameController_ = controller; }

    engine::Ref<KV::InputManager> inputManager;
    engine::Ref<KV::UIManager> uiManager;

private:
    engine::Ref<KV::GameController> gameController_;
};

} // namespace KV
