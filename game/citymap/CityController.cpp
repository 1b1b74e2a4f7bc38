/*
 * Restores map progress from the preferences, plays the gain since the last visit and moves on
 * when a neighbourhood is complete. Initialize compares the reached level with the last one shown;
 * if they differ, the bar animates first and ProgressDone then updates the pins and the play
 * button. CompleteNeighborhood advances the two indices, which the camera point, the level manager
 * and the scene lookup all depend on. The code that glides the menu camera to the current pin is
 * here too.
 */
#include "game/citymap/CityController.h"

#include <algorithm>

#include "framework/boot/MainManager.h"
#include "framework/level/LevelManager.h"
#include "game/citymap/MenuCamera.h"
#include "game/level/Bus.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/tween/TransformTweens.h"

namespace Game {

using KV::Managers::Events::EventArgs;
using KV::Managers::Events::NeighborhoodDataArgs;

void CityController::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<CityController>("CityController")
        .Field("cameraPoint", &CityController::cameraPoint)
        .Field("mainMenu", &CityController::mainMenu)
        .Field("neighborhoods", &CityController::neighborhoods);
}

void CityController::GetNeighborhoods()
{
    neighborhoods.clear();
    for (NeighborhoodController* neighborhood : GetComponentsInChildren<NeighborhoodController>(true))
        neighborhoods.emplace_back(neighborhood);
}

// Null for an index outside the list and also for an empty reference inside it, so callers test
// the result.
NeighborhoodController* CityController::CurrentNeighborhood() const
{
    if (_neighborhoodIndex < 0 || _neighborhoodIndex >= NeighborhoodCount()) return nullptr;
    return neighborhoods[static_cast<size_t>(_neighborhoodIndex)].Get();
}

void CityController::Initialize()
{
    if (neighborhoods.empty()) GetNeighborhoods();
    // The clamp below needs at least one neighbourhood, or its upper bound would be -1.
    if (neighborhoods.empty()) return;
    engine::Preferences& prefs = engine::Prefs();
    // Past the last neighbourhood the last one is played again.
    int n = std::clamp(prefs.GetInt(NeighborhoodIndexKey, 0), 0, NeighborhoodCount() - 1);
    if (n != prefs.GetInt(NeighborhoodIndexKey, 0)) prefs.SetInt(NeighborhoodIndexKey, n);
    _neighborhoodIndex = n;
    NeighborhoodController* current = CurrentNeighborhood();
    int count = current ? current->LevelCount() : 0;
    // A level at or past the pin count means the neighbourhood is complete.
    int reached = std::clamp(prefs.GetInt(LevelKey, 0), 0, count);
    // The level shown at the last visit, never beyond the one reached. With 5 pins, 3 reached and
    // 1 shown before, the bar runs from 0.2 to 0.6 and the label goes from level 2 to level 4.
    int shown = std::clamp(prefs.GetInt(LastSavedLevelKey, 0), 0, reached);
    // Saved before the animation plays, so a visit cut short does not replay it.
    prefs.SetInt(LastSavedLevelKey, reached);

    for (int i = 0; i < NeighborhoodCount(); ++i) {
        NeighborhoodController* neighborhood = neighborhoods[static_cast<size_t>(i)].Get();
        if (!neighborhood) continue;
        // Has to precede the label update below, because it fills in the translated name.
        neighborhood->Initialize();
        if (i == n)
            neighborhood->SetCurrent(shown);
        else if (i > n)
            neighborhood->Lock();
        else
            neighborhood->SetCompletedBefore();
    }
    MainMenu* menu = mainMenu.Get();
    ChapterProgressBar* bar = menu ? menu->levelProgress.Get() : nullptr;
    if (menu && current) menu->SetLevel(current->NeighborhoodTranslatedName(), shown + 1, false);
    float share = count > 0 ? 1.0f / static_cast<float>(count) : 0.0f;
    if (bar && current) {
        bar->SetSteps(current->GetLevelsData(), false);
        bar->SetFill(static_cast<float>(shown) * share);
    }
    // Equals the pin count when the neighbourhood is complete, until CompleteNeighborhood sets it
    // back to 0.
    _neighborhoodLevelIndex = reached;
    UpdateCameraPoint();
    TellLevelManager();
    Bus::RegisterForLevel(EventTypes::StartGame, Bus::BusCallback::Bind<&CityController::OnStartGame>(this));

    if (shown != reached) {
        // Play stays disabled until ProgressDone, so a level cannot be started while the progress
        // is still animating.
        if (menu) menu->SetPlayButton(false);
        // The callback can run after this object is gone; the reference lets it check first.
        engine::Ref<CityController> self(this);
        auto done = [self, reached, count] {
            if (self) self->ProgressDone(reached, count);
        };
        if (bar)
            bar->SetFill(static_cast<float>(shown) * share, static_cast<float>(reached) * share, done);
        else
            done();
    } else if (count > 0 && reached == count) {
        // The full count had already been saved as shown, so there is nothing to animate and the
        // neighbourhood is completed at once.
        ProgressDone(reached, count);
    }
}

// Runs after the bar animation, or directly when there is none. On completion CompleteNeighborhood
// changes the current neighbourhood, so the bar and label below look it up again and show the new
// one from level 1.
void CityController::ProgressDone(int reached, int count)
{
    MainMenu* menu = mainMenu.Get();
    if (reached == count) {
        CompleteNeighborhood();
        ChapterProgressBar* bar = menu ? menu->levelProgress.Get() : nullptr;
        if (bar && CurrentNeighborhood()) {
            bar->SetSteps(CurrentNeighborhood()->GetLevelsData(), true);
            bar->SetFill(0.0f);
        }
    } else if (NeighborhoodController* current = CurrentNeighborhood()) {
        current->SetLevel(reached, true);
    }
    if (!menu) return;
    menu->SetPlayButton(true);
    if (NeighborhoodController* current = CurrentNeighborhood())
        menu->SetLevel(current->NeighborhoodTranslatedName(), _neighborhoodLevelIndex + 1, true);
}

void CityController::CompleteNeighborhood()
{
    NeighborhoodController* finished = CurrentNeighborhood();
    if (!finished) return;
    NeighborhoodDataArgs args(_neighborhoodIndex, finished->NeighborhoodName());
    // Raised before the index moves, so listeners get the index and name of the neighbourhood just
    // finished.
    Bus::Raise(EventTypes::OnNeighborhoodCompleted, &args);
    finished->Complete();
    // Stays on the last one: with three neighbourhoods, index 2 gives min(3, 2) = 2. SetCurrent(0)
    // below then resets the pins that Complete has just marked, ready for another round.
    _neighborhoodIndex = std::min(_neighborhoodIndex + 1, NeighborhoodCount() - 1);
    _neighborhoodLevelIndex = 0;
    engine::Preferences& prefs = engine::Prefs();
    prefs.SetInt(NeighborhoodIndexKey, _neighborhoodIndex);
    prefs.SetInt(LevelKey, 0);
    prefs.SetInt(LastSavedLevelKey, 0);
    if (NeighborhoodController* next = CurrentNeighborhood()) {
        next->SetCurrent(0);
        next->Unlock();
    }
    UpdateCameraPoint();
    TellLevelManager();
}

// Passes on the current neighbourhood and both indices. It has to follow each change to them, or
// the level manager would keep the old level.
void CityController::TellLevelManager()
{
    NeighborhoodController* current = CurrentNeighborhood();
    KV::MainManager* hub = KV::MainManager::Existing();
    if (!current || !hub || !hub->levelManager) return;
    hub->LevelManager().SetCurrentLevel(*current, _neighborhoodIndex, _neighborhoodLevelIndex);
}

void CityController::UpdateCameraPoint()
{
    NeighborhoodController* current = CurrentNeighborhood();
    if (!cameraPoint || !current) return;
    glm::vec3 position = current->GetTransform().Position();
    // Keeps the camera point at height zero whatever the height of the neighbourhood.
    position.y = 0.0f;
    cameraPoint->SetPosition(position);
}

NeighborhoodLevel* CityController::GetCurrentLevel() const
{
    NeighborhoodController* current = CurrentNeighborhood();
    return current ? current->GetLevel(_neighborhoodLevelIndex) : nullptr;
}

// Points into the current pin, so it is valid only as long as that pin exists.
const KV::SceneReference* CityController::GetCurrentLevelScene() const
{
    NeighborhoodLevel* pin = GetCurrentLevel();
    return pin ? &pin->Scene() : nullptr;
}

// Loads nothing if the pin has no scene path or the level manager does not exist.
void CityController::OnStartGame(EventArgs*)
{
    const KV::SceneReference* scene = GetCurrentLevelScene();
    KV::MainManager* hub = KV::MainManager::Existing();
    if (!scene || scene->ScenePath().empty() || !hub || !hub->levelManager) return;
    hub->LevelManager().LoadGameLevel(scene->ScenePath());
}

void MenuCamera::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<MenuCamera>("MenuCamera")
        .Field("cameraTarget", &MenuCamera::cameraTarget)
        .Field("city", &MenuCamera::city)
        .Field("moveCameraTime", &MenuCamera::moveCameraTime)
        .Field("moveCameraEase", &MenuCamera::moveCameraEase);
}

void MenuCamera::FocusCurrentLevel()
{
    // Stops a running move even when there is no pin or target to go to.
    _locationTween.Kill();
    NeighborhoodLevel* pin = city ? city->GetCurrentLevel() : nullptr;
    if (!cameraTarget || !pin) return;
    _locationTween = tween::Move(*cameraTarget, pin->GetTransform().Position(), moveCameraTime);
    _locationTween.SetEase(moveCameraEase);
}

} // namespace Game
