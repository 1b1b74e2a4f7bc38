/*
 * Swaps the scenes loaded at start for one picked from a list by the saved level. Start requests
 * the load and the unloads without waiting for them.
 */
#include "framework/loading/SceneLoader.h"

#include "platform/engine/loop/Console.h"
#include "platform/engine/loop/Prefs.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scenes/Scenes.h"

namespace KV::Utility {

std::string SceneLoader::ChosenScene() const
{
    if (sceneNames.empty()) return {};
    engine::Preferences& prefs = engine::Prefs();
    int level = prefs.HasKey("Level") ? prefs.GetInt("Level", 0) : 0;
    int count = static_cast<int>(sceneNames.size());
    // Wraps any level into the list, negative ones included: with 3 names, level 7 gives 1 and
    // level -1 gives (-1 + 3) % 3 = 2.
    int index = ((level % count) + count) % count;
    return sceneNames[static_cast<size_t>(index)];
}

void SceneLoader::Start()
{
    std::string chosen = ChosenScene();
    if (chosen.empty()) {
        engine::Console::Error("SceneLoader: no scene names to choose from", this);
        return;
    }
    engine::SceneManager& scenes = engine::Scenes();
    std::vector<std::string> loaded;
    // Collected before the load is requested, so the incoming scene does not add itself to those
    // to unload.
    for (size_t i = 0; i < scenes.SceneCount(); ++i)
        loaded.push_back(scenes.SceneAt(i).Path());
    scenes.LoadSceneAsync(chosen);
    for (const std::string& path : loaded)
        scenes.UnloadSceneAsync(path);
}

void SceneLoader::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<SceneLoader>("SceneLoader").Field("sceneNames", &SceneLoader::sceneNames);
}

} // namespace KV::Utility
