#pragma once

#include "framework/boot/GameController.h"
#include "framework/boot/IInitializable.h"
#include "game/character/PlayerDataController.h"
#include "platform/camera/VirtualCamera.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Root of a level scene: the framework's game controller while the level runs.
class Level : public KV::GameController, public KV::IInitializable {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // Becomes the game manager's controller.
    void Initialize() override;

    // The running level, reached through the hub's game manager; nullptr outside a level.
    static Level* Running();

    camera::VirtualCamera* CameraController() const override { return cameraController.Get(); }
    PlayerDataController* PlayerData() const { return playerData.Get(); }
    void SetPlayerData(PlayerDataController* data) { playerData = engine::Ref<PlayerDataController>(data); }

    engine::Ref<camera::VirtualCamera> cameraController;

private:
    engine::Ref<PlayerDataController> playerData;
};

} // namespace Game
