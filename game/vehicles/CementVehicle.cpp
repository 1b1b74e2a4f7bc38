/*
 * Moves a particle jet along the truck's spline, a fixed share of the path behind the follower.
 * Initialize measures that share once, StartVehicle turns on the emission and repositions the jet
 * every frame, and StopVehicle undoes both.
 */
#include "game/vehicles/CementVehicle.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/rx/Observable.h"

namespace Game {

namespace {

const spline::Path* PathOf(const spline::SplineFollower* follower)
{
    const spline::SplinePath* path = follower ? follower->Spline().Get() : nullptr;
    return path ? &path->GetPath() : nullptr;
}

} // namespace

void CementVehicle::Initialize(StepArgs* args)
{
    ConstructionVehicle::Initialize(args);
    follower_ = engine::Ref<spline::SplineFollower>(GetComponentInParent<spline::SplineFollower>());
    percentDis_ = 0.0;
    const spline::Path* path = PathOf(follower_.Get());
    // The gap is a straight-line distance over path length, so 5 units on a path of 100 gives
    // 0.05. It must be measured before PlaceJet starts moving cementPoint; without a usable path
    // it stays 0, which also avoids dividing by zero.
    if (path && cementPoint && path->Length() > 0.0)
        percentDis_ = glm::distance(cementPoint->Position(), follower_->GetTransform().Position()) / path->Length();
    SetCement(false);
    InitializeVibration(vibrate.Get());
    ResetHoldSound(sound.Get());
}

void CementVehicle::StartVehicle()
{
    StartHoldSound(sound.Get());
    SetCement(true);
    cementUpdater_.Dispose();
    cementUpdater_ = rx::EveryUpdate().Subscribe([this] { PlaceJet(); });
    cementUpdater_.EndOnDisable(*this);
}

void CementVehicle::PlaceJet()
{
    const spline::Path* path = PathOf(follower_.Get());
    if (!path || !cementPoint) return;
    // With a gap of 0.05, a follower at 0.30 puts the jet at 0.25; at 0.02 the clamp holds it at
    // the path's start.
    double at = std::clamp(follower_->Percent() - percentDis_, 0.0, 1.0);
    cementPoint->SetPosition(path->Evaluate(at) + offset);
}

void CementVehicle::SetCement(bool emit)
{
    if (cement) cement->SetEmissionEnabled(emit);
    // Vibration follows the emission here, so StartVehicle needs no separate call for it.
    if (vibrate) vibrate->SetVibrate(emit);
}

void CementVehicle::StopVehicle()
{
    ConstructionVehicle::StopVehicle();
    SetCement(false);
    cementUpdater_.Dispose();
    StopVibration(vibrate.Get());
    StopHoldSound();
}

void CementVehicle::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<CementVehicle>("CementVehicle")
        .Base<ConstructionVehicle>()
        .Field("cement", &CementVehicle::cement)
        .Field("cementPoint", &CementVehicle::cementPoint)
        .Field("offset", &CementVehicle::offset)
        .Field("vibrate", &CementVehicle::vibrate)
        .Field("sound", &CementVehicle::sound);
}

} // namespace Game
