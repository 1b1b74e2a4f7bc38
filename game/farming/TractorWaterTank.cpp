/*
 * Starts plants growing as they leave the water trigger. StartVehicle subscribes to tagged
 * colliders and StopVehicle drops the subscription.
 */
#include "game/farming/TractorWaterTank.h"

#include "game/farming/Plant.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/rx/TriggerStreams.h"

namespace Game {

void TractorWaterTank::StartVehicle()
{
    StartVibration(vibrate.Get());
    // Starting again first drops the old subscription, so that one exit isn't handled twice.
    triggerDisposable_.Dispose();
    if (!waterTrigger) return;
    triggerDisposable_ =
        rx::OnTriggerExit(*waterTrigger).Where(rx::HasTag(targetTag)).Subscribe([this](engine::Collider* other) {
            auto* plant = other->GetComponent<Farming::Plant>();
            if (!plant) return;
            // A plant that is already growing ignores the call, but the vibration is tried again
            // all the same.
            plant->StartGrowing();
            if (vibrate) vibrate->TryVibrateWithoutInput();
        });
    triggerDisposable_.EndOnDisable(*this);
}

void TractorWaterTank::StopVehicle()
{
    ConstructionVehicle::StopVehicle();
    triggerDisposable_.Dispose();
}

void TractorWaterTank::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<TractorWaterTank>("TractorWaterTank")
        .Base<ConstructionVehicle>()
        .Field("targetTag", &TractorWaterTank::targetTag)
        .Field("waterTrigger", &TractorWaterTank::waterTrigger)
        .Field("vibrate", &TractorWaterTank::vibrate);
}

} // namespace Game
