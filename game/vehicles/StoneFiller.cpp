/*
 * Fills the road behind a truck that follows a spline. Initialize takes the road mesh from the
 * step arguments and the follower from the parents, and StartVehicle subscribes Fill to late
 * updates. Fill then derives the visible road, the stone stream, the sound and the remaining load
 * from the truck's current place. The hold callbacks only set isDown_, which Fill reads for the
 * sound.
 */
#include "game/vehicles/StoneFiller.h"

#include "game/construction/LandClip.h"
#include "game/level/Bus.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/physics/Physics.h"
#include "platform/rx/Observable.h"

namespace Game {

void StoneFiller::Initialize(StepArgs* args)
{
    ConstructionVehicle::Initialize(args);
    if (stonesStorage) stonesStorage->FullProgress();
    auto* land = dynamic_cast<StoneFillerStepArgs*>(args);
    // Arguments of another kind give a null mesh, which drops the road of the previous step and
    // makes StartVehicle return early.
    land_ = land ? land->Land : engine::Ref<spline::SplineMesh>();
    // Looked up again for each step, since a pooled vehicle can come under another parent.
    follower = engine::Ref<spline::SplineFollower>(GetComponentInParent<spline::SplineFollower>());
    InitializeVibration(vibrate.Get());
    ResetHoldSound(sound.Get());
}

void StoneFiller::StartVehicle()
{
    if (!follower || !land_) return;
    if (engine::AudioSource* playing = sound.Get()) {
        playing->Play();
        playing->Pause();
    }
    Bus::RegisterHoldForLevel<&StoneFiller::OnPointerDown, &StoneFiller::OnPointerUp>(this);
    raycaster_.Dispose();
    // Late updates come after the ordinary ones, so Fill sees where the frame has moved the truck.
    raycaster_ = rx::EveryLateUpdate().Subscribe([this] { Fill(); });
    raycaster_.EndOnDisable(*this);
}

void StoneFiller::Fill()
{
    spline::SplineMesh* land = land_.Get();
    spline::SplineFollower* driver = follower.Get();
    if (!land || !driver) return;
    // Shows the road from its start to the clip point: a projection of 0.4 gives the range 0.0 to
    // 0.4.
    if (landClipPoint) land->SetClipRange(0.0, ProjectOnLand(*land, *landClipPoint));
    bool overGround = false;
    if (stoneFallPoint) {
        engine::RaycastHit hit;
        // Looks straight down for at most 10 units. Ground 4 below lets stones fall, while a gap
        // or ground 12 below stops them.
        overGround = engine::Physics::Raycast({ stoneFallPoint->Position(), { 0, -1, 0 } }, hit, 10.0f, groundLayer);
    }
    bool emitting = stones && stones->EmissionEnabled();
    // Compared with the real emission state, so stones and vibration are switched on a change and
    // not in every frame.
    if (overGround != emitting) SetStones(overGround);
    if (engine::AudioSource* playing = sound.Get()) {
        // Both are needed: over a gap the sound pauses even while the player holds.
        if (isDown_ && overGround)
            playing->UnPause();
        else
            playing->Pause();
    }
    // The load shrinks with the drive, so a Percent of 0.25 leaves 0.75.
    if (stonesStorage) stonesStorage->SetProgress(1.0f - static_cast<float>(driver->Percent()));
}

void StoneFiller::SetStones(bool emit)
{
    if (stones) stones->SetEmissionEnabled(emit);
    if (vibrate) vibrate->SetVibrate(emit);
}

void StoneFiller::StopVehicle()
{
    ConstructionVehicle::StopVehicle();
    raycaster_.Dispose();
    StopVibration(vibrate.Get());
    Bus::UnregisterHold<&StoneFiller::OnPointerDown, &StoneFiller::OnPointerUp>(this);
    if (sound) sound->Stop();
}

void StoneFiller::OnPointerDown(KV::Managers::Events::EventArgs*)
{
    isDown_ = true;
}

void StoneFiller::OnPointerUp(KV::Managers::Events::EventArgs*)
{
    isDown_ = false;
}

void StoneFiller::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<StoneFiller>("StoneFiller")
        .Base<ConstructionVehicle>()
        .Field("follower", &StoneFiller::follower)
        .Field("stones", &StoneFiller::stones)
        .Field("stonesStorage", &StoneFiller::stonesStorage)
        .Field("stoneFallPoint", &StoneFiller::stoneFallPoint)
        .Field("landClipPoint", &StoneFiller::landClipPoint)
        .Field("groundLayer", &StoneFiller::groundLayer)
        .Field("vibrate", &StoneFiller::vibrate)
        .Field("sound", &StoneFiller::sound);
}

} // namespace Game
