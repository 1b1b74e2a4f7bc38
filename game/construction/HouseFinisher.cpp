/*
 * Wins the level when OnFinishConstrucktion arrives and clears the saved floor and step, so the
 * next house starts from the beginning. It also records once that a first level was completed.
 */
#include "game/construction/HouseFinisher.h"

#include "framework/events/EventRunner.h"
#include "game/construction/ConstructionManager.h"
#include "game/level/Bus.h"
#include "platform/engine/loop/Prefs.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"

namespace Game {

void HouseFinisher::Initialize()
{
    Bus::RegisterForLevel(
        EventTypes::OnFinishConstrucktion, Bus::BusCallback::Bind<&HouseFinisher::OnFinishConstruction>(this));
}

void HouseFinisher::OnFinishConstruction(KV::Managers::Events::EventArgs*)
{
    // The event can be raised more than once, for example by repeated CompleteLevel calls, but the
    // level is won only once.
    if (finished_) return;
    finished_ = true;
    KV::Managers::Events::EventRunner::LevelSuccess();
    engine::Preferences& prefs = engine::Prefs();
    prefs.DeleteKey(ConstructionManager::CurrentFloorKey);
    prefs.DeleteKey(FloorController::CurrentStepKey);
    if (!prefs.HasKey(FirstLevelCompletedKey)) prefs.SetInt(FirstLevelCompletedKey, 1);
}

void HouseFinisher::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<HouseFinisher>("HouseFinisher");
}

} // namespace Game
