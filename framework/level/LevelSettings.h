#pragma once

#include "framework/loading/SceneReference.h"
#include "platform/engine/scenes/DataAsset.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// Shared by the boot and the level manager.
class LevelSettings : public engine::DataAsset {
public:
    static void Describe(engine::ComponentRegistry& registry);

    SceneReference managerScene;
    SceneReference menuScene;
    SceneReference gameControlScene;
    SceneReference firstLevel;
    // On a first start, play the first level before ever showing the menu.
    bool menuAfterFirstLevel = false;
    // After a level load the manager scene, not the level, is the active scene (its lighting).
    bool useManagerSceneLightingSettings = false;
};

} // namespace KV
