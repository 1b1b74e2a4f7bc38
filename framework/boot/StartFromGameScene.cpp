/*
 * Start picks one of two loads and hands it to the level loader. Both begin with the manager
 * scene, whose callback initializes MainManager, and then add either the menu or the game control
 * scene and the first level. The scenes are queued on the loader's shared sequence first, and
 * StartLoadingOperation comes last.
 */
#include "framework/boot/StartFromGameScene.h"

#include "framework/boot/MainManager.h"
#include "framework/level/LevelManager.h"
#include "framework/loading/LevelLoader.h"
#include "platform/engine/loop/Console.h"
#include "platform/engine/loop/Prefs.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {
namespace {

// Returns the loader's own sequence by reference, so what the callers append follows the manager
// scene in the same queue.
LoadingSequence& SequenceWithManagers(const LevelSettings& settings)
{
    LoadingSequence& sequence = LevelLoader::Sequence();
    sequence.SetDelay(0.1f);
    // The managers are up before anything else of the sequence loads.
    sequence.AppendLoadScene(settings.managerScene, [] { MainManager::Instance().Initialize(); });
    return sequence;
}

} // namespace

void StartFromGameScene::Start()
{
    // A load that is already there wins; queueing here as well would add scenes to the same shared
    // sequence.
    if (LevelLoader::HaveLoadOperation()) return;
    if (!levelSettings) {
        engine::Console::Error("StartFromGameScene: 'levelSettings' is not set; nothing is loaded", this);
        return;
    }
    const LevelSettings& settings = *levelSettings;
    // With menuAfterFirstLevel off, the menu always loads. With it on, the first level loads until
    // the key "FirstLevelIsCompleted" exists; only its presence counts, not its value.
    if (!settings.menuAfterFirstLevel || engine::Prefs().HasKey("FirstLevelIsCompleted"))
        LoadMenu(settings);
    else
        LoadFirstLevel(settings);
}

void StartFromGameScene::LoadMenu(const LevelSettings& settings)
{
    LoadingSequence& sequence = SequenceWithManagers(settings);
    sequence.AppendLoadScene(settings.menuScene);
    LevelLoader::StartLoadingOperation(sequence, settings.menuScene, nullptr, nullptr);
}

void StartFromGameScene::LoadFirstLevel(const LevelSettings& settings)
{
    LoadingSequence& sequence = SequenceWithManagers(settings);
    sequence.AppendLoadScene(settings.gameControlScene);
    sequence.AppendLoadScene(settings.firstLevel);
    const SceneReference& active =
        settings.useManagerSceneLightingSettings ? settings.managerScene : settings.firstLevel;
    LevelLoader::StartLoadingOperation(
        sequence, active, nullptr, [] { MainManager::Instance().LevelManager().SetFirstLevel(); });
}

void StartFromGameScene::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<StartFromGameScene>("StartFromGameScene")
        .Field("levelSettings", &StartFromGameScene::levelSettings);
}

} // namespace KV
