/*
 * Resets the game to its manager scene in a fixed order. Other scenes are unloaded one after
 * another, the managers are loaded if absent, and only then is MainManager initialized, since it
 * needs that scene.
 */
#include "framework/loading/SceneUnloader.h"

#include <string>
#include <vector>

#include "framework/boot/MainManager.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

engine::Routine SceneUnloader::UnloadScenes()
{
    engine::SceneManager& scenes = engine::Scenes();
    // Paths are gathered first, because unloading inside the loop would change the list it is
    // indexing.
    std::vector<std::string> others;
    bool haveManagers = false;
    for (size_t i = 0; i < scenes.SceneCount(); ++i) {
        const engine::Scene& scene = scenes.SceneAt(i);
        if (scene.Name() == ManagerScene)
            haveManagers = true;
        else if (scene.Name() != EmptyScene)
            others.push_back(scene.Path());
    }
    for (const std::string& path : others) {
        engine::SceneOperation unload = scenes.UnloadSceneAsync(path);
        while (!unload.IsDone())
            co_await engine::NextFrame {};
    }
    if (!haveManagers) {
        engine::SceneOperation load = scenes.LoadSceneAsync(ManagerScene);
        while (!load.IsDone())
            co_await engine::NextFrame {};
        if (load.Failed()) {
            engine::Console::Error("SceneUnloader: the managers could not be loaded; the reset stops", this);
            co_return;
        }
    }
    MainManager::Instance().Initialize();
    // Requested last and not awaited, as this component lives in that scene and goes away with it.
    scenes.UnloadSceneAsync(EmptyScene);
}

void SceneUnloader::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<SceneUnloader>("SceneUnloader");
}

} // namespace KV
