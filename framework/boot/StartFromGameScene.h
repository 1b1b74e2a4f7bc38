#pragma once

#include "framework/level/LevelSettings.h"
#include "platform/engine/objects/Behaviour.h"

namespace KV {

// The boot: loads the managers with the menu, or on a first run the first level.
class StartFromGameScene : public engine::Behaviour {
public:
    engine::Ref<LevelSettings> levelSettings;

protected:
    void Start() override;

private:
    void LoadMenu(const LevelSettings& settings);
    void LoadFirstLevel(const LevelSettings& settings);
};

} // namespace KV
