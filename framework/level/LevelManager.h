#pragma once

#include <string>

#include "framework/events/EventArgs.h"
#include "framework/level/LevelSettings.h"
#include "platform/engine/objects/Behaviour.h"

namespace KV {

class LoadingSequence;

// Which level is current, and the switches between the menu and a level.
class LevelManager : public engine::Behaviour {
public:
    void Initialize();
    void OnLevelLoaded(Managers::Events::EventArgs* args);

    void SetCurrentLevel(std::string neighborhoodName, int neighborhoodIndex, std::string levelName, int level);
    // Both switches are refused, changing nothing, while a load runs.
    void LoadGameLevel(const std::string& levelScene);
    void LoadMenuLevel();
    void SetFirstLevel();

    const std::string& CurrentNeighborhoodName() const { return _currentNeighborhoodName; }
    int CurrentNeighborhoodIndex() const { return _currentNeighborhoodIndex; }
    const std::string& CurrentLevelName() const { return _currentLevelName; }
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    bool IsFirstLevel() const { return _isFirstLevel; }
    const std::string& CurrentLevelScene() const { return _currentLevelScene; }
    std::string ActiveScene() const;

    engine::Ref<LevelSettings> levelSettings;
    bool reloadRemoteConfigEveryTime = false;

private:
    LoadingSequence& BeginSwitch();
    void StartSwitch(LoadingSequence& sequence, std::string activeScene);
    const LevelSettings& Settings() const;

    std::string _currentLevelScene;
    std::string _currentNeighborhoodName;
    int _currentNeighborhoodIndex = 0;
    std::string _currentLevelName;
    int _currentLevelIndex = 0;
    bool _isFirstLevel = false;
};

} // namespace KV
