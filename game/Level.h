#pragma once

#include "framework/IInitializable.h"
#include "game/PlayerDataController.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/engine/Behaviour.h"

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
