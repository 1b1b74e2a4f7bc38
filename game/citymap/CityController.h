#pragma once

#include <vector>

#include "framework/boot/IInitializable.h"
#include "framework/events/EventArgs.h"
#include "game/citymap/MainMenu.h"
#include "game/citymap/NeighborhoodController.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// The city map: shows the saved progress, animates what was won since the last visit, moves on
// to the next neighbourhood once one is done (the last one is played again), and loads the
// current pin's level on play.
class CityController : public engine::Behaviour, public KV::IInitializable {
public:
    static constexpr const char* NeighborhoodIndexKey = "CurrentNeighborhoodIndex";
    static constexpr const char* LastSavedLevelKey = "LastSavedLevel";
    static constexpr const char* LevelKey = "Level";

    static void Describe(engine::ComponentRegistry& registry);

    void Initialize() override;
    void OnStartGame(KV::Managers::Events::EventArgs* args);
    void CompleteNeighborhood();
    void UpdateCameraPoint();
    NeighborhoodLevel* GetCurrentLevel() const;
    const KV::SceneReference* GetCurrentLevelScene() const;
    void GetNeighborhoods();

    int NeighborhoodIndex() const { return _neighborhoodIndex; }
    int NeighborhoodLevelIndex() const { return _neighborhoodLevelIndex; }
    NeighborhoodController* CurrentNeighborhood() const;

    engine::Ref<engine::Transform> cameraPoint;
    engine::Ref<MainMenu> mainMenu;
    std::vector<engine::Ref<NeighborhoodController>> neighborhoods;

private:
    void ProgressDone(int reached, int count);
    void TellLevelManager();
    int NeighborhoodCount() const { return static_cast<int>(neighborhoods.size()); }

    int _neighborhoodIndex = 0;
    int _neighborhoodLevelIndex = 0;
};

} // namespace Game
