#include "game/vehicles/ConcreteSmoothing.h"

#include "game/construction/LandClip.h"
#include "platform/rx/Observable.h"

namespace Game {

void ConcreteSmoothing::Initialize(StepArgs* args) {
    ConstructionVehicle::Initialize(args);
    auto* land = dynamic_cast<StoneFillerStepArgs*>(args);
    _land = land ? land->Land : engine::Ref<spline::SplineMesh>();
    InitializeVibration(vibrate.Get());
    ResetHoldSound(sound.Get());
}

void ConcreteSmoothing::StartVehicle() {
    StartHoldSound(sound.Get());
    StartVibration(vibrate.Get());
    _digger.Dispose();
    _digger = rx::EveryLateUpdate().Subscribe([this] {
        spline::SplineMesh* land = _land.Get();
        if (land && digPoint) land->SetClipRange(0.0, ProjectOnLand(*land, *digPoint));
    });
    _digger.EndOnDisable(*this);
}

void ConcreteSmoothing::StopVehicle() {
    ConstructionVehicle::StopVehicle();
    _digger.Dispose();
    StopVibration(vibrate.Get());
    StopHoldSound();
}

} // namespace Game
