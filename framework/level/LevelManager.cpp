/*
 * Keeps the current level's names, indexes and scene, and builds the loading sequences that move
 * between menu and level. Both switches follow one path: refuse if a load is running, read the
 * settings, open the sequence with BeginSwitch, append the scene steps and hand it to StartSwitch.
 * SetCurrentLevel and SetFirstLevel only record state and load nothing.
 */
#include "framework/level/LevelManager.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <stdexcept>

#include "framework/boot/KVSceneBehaviour.h"
#include "framework/boot/MainManager.h"
#include "framework/events/EventRunner.h"
#include "framework/loading/LevelLoader.h"
#include "framework/remote/RemoteConfigManager.h"
#include "platform/engine/loop/Console.h"

namespace KV {

using Managers::Events::BusCallback;

void LevelManager::Initialize()
{
    MainManager::Instance().EventManager().Register(
        EventTypes::LevelLoaded, BusCallback::Bind<&LevelManager::OnLevelLoaded>(this), false);
}

void LevelManager::OnLevelLoaded(Managers::Events::EventArgs*)
{
    // Runs the static scene initialisation once the LevelLoaded event arrives.
    KVSceneBehaviour::Initialize();
}

void LevelManager::SetCurrentLevel(const INeighborhood& neighborhood, int neighborhoodIndex, int level)
{
    currentNeighborhoodName_ = neighborhood.NeighborhoodName();
    currentNeighborhoodIndex_ = neighborhoodIndex;
    // Empty when the neighbourhood has no data for this level; the index is stored all the same.
    currentLevelName_ = neighborhood.LevelName(level);
    currentLevelIndex_ = level;
}

const LevelSettings& LevelManager::Settings() const
{
    if (!levelSettings) throw std::logic_error("LevelManager: 'levelSettings' is not set");
    return *levelSettings;
}

std::string LevelManager::ActiveScene() const
{
    // Reads currentLevelScene_, so a caller that changes the level must set that first.
    return Settings().useManagerSceneLightingSettings ? Settings().managerScene.ScenePath() : currentLevelScene_;
}

LoadingSequence& LevelManager::BeginSwitch()
{
    LoadingSequence& sequence = LevelLoader::Sequence();
    sequence.SetDelay(0.1f);
    // Existing can give null, so the refresh is added only when both a hub and its
    // remote-configuration manager are present.
    MainManager* hub = MainManager::Existing();
    if (reloadRemoteConfigEveryTime && hub && hub->HasRemoteConfigManager()) {
        engine::Ref<KV::RemoteConfigManager> remote(&hub->RemoteConfigManager());
        sequence.AppendAsyncTask([remote]() -> base::Task<> {
            // This step runs later, when the manager may be gone, so the reference is tested
            // again. The fetch result is discarded and does not decide whether the switch goes on.
            if (remote) (void)co_await remote->FetchRemoteData();
        });
    } else if (reloadRemoteConfigEveryTime) {
        engine::Console::Info("LevelManager: no remote-configuration manager is wired; the refresh step is skipped");
    }
    return sequence;
}

void LevelManager::StartSwitch(LoadingSequence& sequence, std::string activeScene)
{
    LevelLoader::StartLoadingOperation(
        sequence, std::move(activeScene), [] { Managers::Events::EventRunner::LevelFinish(); }, nullptr);
}

void LevelManager::LoadGameLevel(const std::string& levelScene)
{
    // The running load owns the shared sequence and the current level: refuse before touching them.
    if (LevelLoader::HaveLoadOperation()) return;
    // Throws when the settings are missing, so it comes before any state is changed.
    const LevelSettings& settings = Settings();
    isFirstLevel_ = false;
    currentLevelScene_ = levelScene;
    LoadingSequence& sequence = BeginSwitch();
    sequence.AppendUnloadScene(settings.menuScene);
    sequence.AppendLoadScene(settings.gameControlScene);
    sequence.AppendLoadScene(levelScene);
    // ActiveScene sees the new level here because currentLevelScene_ was assigned above.
    StartSwitch(sequence, ActiveScene());
}

void LevelManager::LoadMenuLevel()
{
    if (LevelLoader::HaveLoadOperation()) return;
    const LevelSettings& settings = Settings();
    isFirstLevel_ = false;
    LoadingSequence& sequence = BeginSwitch();
    // currentLevelScene_ is not cleared, so it still names the level just left after the menu has
    // loaded.
    sequence.AppendUnloadScene(currentLevelScene_);
    sequence.AppendUnloadScene(settings.gameControlScene);
    sequence.AppendLoadScene(settings.menuScene);
    // The menu is made the active scene whatever useManagerSceneLightingSettings says; that flag
    // matters only through ActiveScene.
    StartSwitch(sequence, settings.menuScene);
}

void LevelManager::SetFirstLevel()
{
    currentLevelScene_ = Settings().firstLevel;
    // Stays set until the next accepted switch, to a level or to the menu, clears it.
    isFirstLevel_ = true;
}

void LevelManager::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<LevelManager>("LevelManager")
        .Field("levelSettings", &LevelManager::levelSettings)
        .Field("reloadRemoteConfigEveryTime", &LevelManager::reloadRemoteConfigEveryTime)
        .Method<&LevelManager::LoadMenuLevel>("LoadMenuLevel");
}

} // namespace KV
