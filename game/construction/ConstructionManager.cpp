/*
 * Builds the house floor by floor. Initialize reads the saved floor index, restores the floors
 * below it as finished, hides those above it and starts the one at the index. When a floor reports
 * completion, OnCompleteFloor advances and saves the index, then starts the next floor. Once no
 * floor can be started, OnFinishConstrucktion goes out on the Bus.
 */
#include "game/construction/ConstructionManager.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <algorithm>

#include "game/level/Bus.h"
#include "game/level/Hud.h"
#include "game/rewards/StepCompletePanel.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/loop/Prefs.h"
#include "platform/engine/objects/Object.h"

namespace Game {

void ConstructionManager::GetFloors()
{
    floors.clear();
    for (FloorController* floor : GetComponentsInChildren<FloorController>(true))
        floors.emplace_back(floor);
}

FloorController* ConstructionManager::CurrentFloor() const
{
    if (currentFloor_ < 0 || currentFloor_ >= FloorCount()) return nullptr;
    return floors[static_cast<size_t>(currentFloor_)].Get();
}

void ConstructionManager::Initialize()
{
    if (floors.empty()) GetFloors();
    if (StepCompletePanel* panel = Hud::StepRewardPanel()) panel->SetReward(stepReward);
    // The upper bound is the count, not the last index, so a finished house stays finished: with 3
    // floors a saved 3 is kept, all three are loaded complete and CurrentFloor() is null.
    currentFloor_ = std::clamp(engine::Prefs().GetInt(CurrentFloorKey, 0), 0, FloorCount());
    for (int i = 0; i < FloorCount(); ++i) {
        FloorController* floor = floors[static_cast<size_t>(i)].Get();
        if (!floor || i == currentFloor_) continue;
        if (i > currentFloor_) {
            floor->GetObject().SetActive(false);
            continue;
        }
        floor->GetObject().SetActive(true);
        floor->LoadFloorCompletely();
    }
    if (!StartCurrentFloor()) Bus::Raise(EventTypes::OnFinishConstrucktion);
}

bool ConstructionManager::StartCurrentFloor()
{
    FloorController* floor = CurrentFloor();
    if (!floor) return false;
    // Connect before Initialize: a floor whose steps were all saved as completed raises OnComplete
    // from inside that call.
    floorComplete_ =
        floor->OnComplete.Connect(base::Event<>::Handler::Bind<&ConstructionManager::OnCompleteFloor>(this));
    floor->Initialize();
    return true;
}

void ConstructionManager::OnCompleteFloor()
{
    currentFloor_ += 1;
    engine::Prefs().SetInt(CurrentFloorKey, currentFloor_);
    // All floors share this one step key, so it must go before the next floor reads it, or that
    // floor would skip its first steps.
    engine::Prefs().DeleteKey(FloorController::CurrentStepKey);
    if (!StartCurrentFloor()) Bus::Raise(EventTypes::OnFinishConstrucktion);
}

void ConstructionManager::CompleteCurrentStep()
{
    FloorController* floor = CurrentFloor();
    if (FloorStep* step = floor ? floor->CurrentStep() : nullptr) step->CompleteStep();
}

void ConstructionManager::CompleteLevel()
{
    // This calls the floor's CompleteStep directly, so the next step index is saved but the floor
    // index does not move.
    if (FloorController* floor = CurrentFloor()) floor->CompleteStep();
    Bus::Raise(EventTypes::OnFinishConstrucktion);
}

void ConstructionManager::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<ConstructionManager>("ConstructionManager")
        .Field("floors", &ConstructionManager::floors)
        .Field("stepReward", &ConstructionManager::stepReward)
        .Method<&ConstructionManager::CompleteCurrentStep>("CompleteCurrentStep")
        .Method<&ConstructionManager::CompleteLevel>("CompleteLevel");
}

} // namespace Game
