#pragma once

#include <string>

#include "framework/events/EventArgs.h"
#include "framework/level/INeighborhood.h"
#include "framework/level/LevelSettings.h"
#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

class LoadingSequence;

// Which level is current, and the switches between the menu and a level.
class LevelManager : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize();
    void OnLevelLoaded(Managers::Events::EventArgs* args);

    // The city map names the level it is about to start.
    void SetCurrentLevel(const INeighborhood& neighborhood, int neighborhoodIndex, int level);
    // Both switches are refused, changing nothing, while a load runs.
    void LoadGameLevel(const std::string& levelScene);
    void LoadMenuLevel();
    void SetFirstLevel();

    const std::string& CurrentNeighborhoodName() const { return currentNeighborhoodName_; }
    int CurrentNeighborhoodIndex() const { return currentNeighborhoodIndex_; }
    const std::string& CurrentLevelName() const { return currentLevelName_; }
    int CurrentLevelIndex() const { return currentLevelIndex_; }
    bool IsFirstLevel() const { return isFirstLevel_; }
    const std::string& CurrentLevelScene() const { return currentLevelScene_; }
    std::string ActiveScene() const;

    engine::Ref<LevelSettings> levelSettings;
    bool reloadRemoteConfigEveryTime = false;

private:
    LoadingSequence& BeginSwitch();
    void StartSwitch(LoadingSequence& sequence, std::string activeScene);
    const LevelSettings& Settings() const;

    std::string currentLevelScene_;
    std::string currentNeighborhoodName_;
    int currentNeighborhoodIndex_ = 0;
    std::string currentLevelName_;
    int currentLevelIndex_ = 0;
    bool isFirstLevel_ = false;
};

} // namespace KV
