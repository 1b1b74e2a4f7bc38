/*
 * Spreads one level number over a row of pins, giving each its locked, current or completed state.
 * Initialize collects the pins if none were assigned and must run before the translated name is
 * read. CityController then picks the state of the whole row and later reads the step data for its
 * progress bar.
 */
#include "game/citymap/NeighborhoodController.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void NeighborhoodController::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<NeighborhoodController>("NeighborhoodController")
        .Field("neighborhoodName", &NeighborhoodController::neighborhoodName)
        .Field("nameTranslateId", &NeighborhoodController::nameTranslateId)
        .Field("levels", &NeighborhoodController::levels);
}

void NeighborhoodController::FindLevels()
{
    levels.clear();
    for (NeighborhoodLevel* level : GetComponentsInChildren<NeighborhoodLevel>(true))
        levels.emplace_back(level);
}

void NeighborhoodController::Initialize()
{
    // Pins already assigned are kept in their order, which is the level order.
    if (levels.empty()) FindLevels();
    _translatedName = neighborhoodName;
    for (const auto& level : levels)
        if (level) level->Initialize();
}

// A negative index also falls back to the first pin. The result can still be null if that slot is
// empty.
NeighborhoodLevel* NeighborhoodController::GetLevel(int index) const
{
    if (levels.empty()) return nullptr;
    if (index >= 0 && index < LevelCount()) return levels[static_cast<size_t>(index)].Get();
    return levels.front().Get();
}

void NeighborhoodController::SetCurrent(int level)
{
    GetObject().SetActive(true);
    SetLevel(level, false);
}

// With five pins and level 3, pins 0 to 2 are completed, pin 3 is current and pin 4 is locked.
// When animating, pin 2 also shrinks its label, as it was the current one before. A level equal to
// the pin count leaves every pin completed.
void NeighborhoodController::SetLevel(int level, bool animate)
{
    for (int i = 0; i < LevelCount(); ++i) {
        NeighborhoodLevel* pin = levels[static_cast<size_t>(i)].Get();
        if (!pin) continue;
        if (i == level)
            pin->SetCurrentLevel(animate);
        else if (i < level)
            pin->SetCompleted(animate && i == level - 1);
        else
            pin->SetLocked();
    }
}

void NeighborhoodController::SetCompletedBefore()
{
    GetObject().SetActive(true);
    for (const auto& level : levels)
        if (level) level->SetCompleted(false);
}

void NeighborhoodController::Lock()
{
    for (const auto& level : levels)
        if (level) level->SetLocked();
}

// The last pin was the current one, so its label is animated away; the others are hidden at once.
void NeighborhoodController::Complete()
{
    for (int i = 0; i < LevelCount(); ++i)
        if (NeighborhoodLevel* pin = levels[static_cast<size_t>(i)].Get()) pin->SetCompleted(i == LevelCount() - 1);
}

std::string NeighborhoodController::LevelName(int level) const
{
    NeighborhoodLevel* pin = GetLevel(level);
    return pin ? pin->LevelData().stepName : std::string();
}

// Empty slots are skipped, so the list can be shorter than LevelCount. The pointers lead into the
// pins and are valid only while those exist.
std::vector<const StepData*> NeighborhoodController::GetLevelsData() const
{
    std::vector<const StepData*> records;
    for (const auto& level : levels)
        if (level) records.push_back(&level->LevelData());
    return records;
}

} // namespace Game
