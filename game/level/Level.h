#pragma once

#include "framework/boot/IInitializable.h"
#include "game/character/PlayerDataController.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/engine/objects/Behaviour.h"

namespace Game {

// Root of a level scene: the framework's game controller while the level runs.
class Level : public engine::Behaviour, public KV::IInitializable {
public:
    void Initialize() override;

    // The level root of the running level, or nullptr.
    static Level* Current();

    camera::VirtualCamera* CameraController() const { return cameraController.Get(); }
    PlayerDataController* PlayerData() const { return playerData.Get(); }
    void SetPlayerData(PlayerDataController* data) { playerData = engine::Ref<PlayerDataController>(data); }

    engine::Ref<camera::VirtualCamera> cameraController;

private:
    engine::Ref<PlayerDataController> playerData;
};

} // namespace Game
