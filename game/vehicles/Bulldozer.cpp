/*
 * Removes land as the vehicle advances and scales a mound to match. Initialize takes the land from
 * the step args and resets the mound, StartVehicle subscribes Dig to the late update, and
 * StopVehicle ends it. Dig projects digPoint onto the land, and that one share drives both the
 * clip and the mound.
 */
#include "game/vehicles/Bulldozer.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <algorithm>

#include <glm/common.hpp>

#include "game/construction/LandClip.h"
#include "platform/rx/Observable.h"

namespace Game {

void Bulldozer::Initialize(StepArgs* args)
{
    ConstructionVehicle::Initialize(args);
    if (roll) {
        roll->SetLocalPosition(minPosition);
        roll->SetLocalScale(minSize);
    }
    // Null or another kind of args gives an empty land, and StartVehicle then starts nothing, not
    // even sound.
    auto* land = dynamic_cast<BulldozerStepArgs*>(args);
    land_ = land ? land->Land : engine::Ref<spline::SplineMesh>();
    InitializeVibration(vibrate.Get());
    ResetHoldSound(sound.Get());
}

void Bulldozer::StartVehicle()
{
    if (!land_) return;
    StartHoldSound(sound.Get());
    StartVibration(vibrate.Get());
    // Ending the earlier subscription keeps a repeated start from digging twice a frame.
    digger_.Dispose();
    digger_ = rx::EveryLateUpdate().Subscribe([this] { Dig(); });
    digger_.EndOnDisable(*this);
}

void Bulldozer::Dig()
{
    spline::SplineMesh* land = land_.Get();
    if (!land || !digPoint) return;
    double p = ProjectOnLand(*land, *digPoint);
    // Only the part from p to the end is kept: at 0.25 the first quarter is gone.
    land->SetClipRange(p, 1.0);
    // Clamped because glm::mix extrapolates outside 0 to 1, which would push the mound past its
    // limits.
    float a = std::clamp(rollSizeCurve.Evaluate(static_cast<float>(p)), 0.0f, 1.0f);
    if (!roll) return;
    roll->SetLocalPosition(glm::mix(minPosition, maxPosition, a));
    roll->SetLocalScale(glm::mix(minSize, maxSize, a));
}

void Bulldozer::StopVehicle()
{
    ConstructionVehicle::StopVehicle();
    digger_.Dispose();
    StopVibration(vibrate.Get());
    StopHoldSound();
}

void Bulldozer::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<Bulldozer>("Bulldozer")
        .Base<ConstructionVehicle>()
        .Field("digPoint", &Bulldozer::digPoint)
        .Field("roll", &Bulldozer::roll)
        .Field("rollSizeCurve", &Bulldozer::rollSizeCurve)
        .Field("minSize", &Bulldozer::minSize)
        .Field("maxSize", &Bulldozer::maxSize)
        .Field("minPosition", &Bulldozer::minPosition)
        .Field("maxPosition", &Bulldozer::maxPosition)
        .Field("vibrate", &Bulldozer::vibrate)
        .Field("sound", &Bulldozer::sound);
}

} // namespace Game
