/*
 * Reveals smoothed concrete behind the vehicle by widening the clip range of a spline mesh. The
 * land arrives through Initialize, a late-update subscription moves the clip's end while the
 * vehicle runs, and StopVehicle ends it, leaving the last range in place.
 */
#include "game/vehicles/ConcreteSmoothing.h"

#include "game/construction/LandClip.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/rx/Observable.h"

namespace Game {

void ConcreteSmoothing::Initialize(StepArgs* args)
{
    ConstructionVehicle::Initialize(args);
    auto* land = dynamic_cast<StoneFillerStepArgs*>(args);
    // With other args the land is empty; sound and vibration still run, but nothing is clipped.
    land_ = land ? land->Land : engine::Ref<spline::SplineMesh>();
    InitializeVibration(vibrate.Get());
    ResetHoldSound(sound.Get());
}

void ConcreteSmoothing::StartVehicle()
{
    StartHoldSound(sound.Get());
    StartVibration(vibrate.Get());
    digger_.Dispose();
    digger_ = rx::EveryLateUpdate().Subscribe([this] {
        spline::SplineMesh* land = land_.Get();
        // The range runs from the start up to digPoint, so at 0.4 the first 40 percent shows, the
        // reverse of the bulldozer's clip.
        if (land && digPoint) land->SetClipRange(0.0, ProjectOnLand(*land, *digPoint));
    });
    digger_.EndOnDisable(*this);
}

void ConcreteSmoothing::StopVehicle()
{
    ConstructionVehicle::StopVehicle();
    digger_.Dispose();
    StopVibration(vibrate.Get());
    StopHoldSound();
}

void ConcreteSmoothing::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<ConcreteSmoothing>("ConcreteSmoothing")
        .Base<ConstructionVehicle>()
        .Field("digPoint", &ConcreteSmoothing::digPoint)
        .Field("vibrate", &ConcreteSmoothing::vibrate)
        .Field("sound", &ConcreteSmoothing::sound);
}

} // namespace Game
