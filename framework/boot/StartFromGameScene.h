#pragma once

#include "framework/level/LevelSettings.h"
#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// The boot: loads the managers with the menu, or on a first run the first level.
class StartFromGameScene : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    engine::Ref<LevelSettings> levelSettings;

protected:
    void Start() override;

private:
    void LoadMenu(const LevelSettings& settings);
    void LoadFirstLevel(const LevelSettings& settings);
};

} // namespace KV
