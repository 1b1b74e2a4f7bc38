/*
 * Runs the vehicle of a water step: Initialize takes the level's objects from the step arguments,
 * StartVehicle subscribes the per-frame fill and the hold handlers, and StopVehicle ends them. The
 * hose head is borrowed from the level, moved under the vehicle and given back on disable. Holding
 * switches pump, spray and sound, while the water level follows the spline percent.
 */
#include "game/water/WaterFiller.h"

#include "game/level/Bus.h"
#include "game/water/WaterStepArgs.h"
#include "platform/engine/loop/Console.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/scenes/Scenes.h"
#include "platform/rx/Observable.h"

namespace Game {

void WaterFiller::Initialize(StepArgs* args)
{
    ConstructionVehicle::Initialize(args);
    // A pooled vehicle forgets the pool of its last step: a step without arguments fills nothing.
    auto* water = dynamic_cast<WaterStepArgs*>(args);
    water_ = water ? water->Water : engine::Ref<Water>();
    hoseBulger_ = water ? water->HoseBulger : engine::Ref<HoseBulger>();
    // A null head is passed on too, so that one held from an earlier step is given back.
    TakeHoseHead(water ? water->HoseHead.Get() : nullptr);
    InitializeVibration(vibrateInterval.Get());
    follower_ = engine::Ref<spline::SplineFollower>(GetComponentInParent<spline::SplineFollower>());
    SetWaterFx(false);
    ResetHoldSound(sound.Get());
}

void WaterFiller::TakeHoseHead(engine::Transform* head)
{
    if (head != hoseHead_.Get()) GiveBackHoseHead();
    if (!head || !hoseHeadPoint) return;
    if (!head->Parent()) {
        // It could only be handed back to the root of the vehicle's own scene.
        engine::Console::Error("WaterFiller: the hose head '" + head->Name() + "' needs a parent in its level", this);
        return;
    }
    // Saved only on a fresh take. When the same head comes again its parent is already
    // hoseHeadPoint, and recording that would lose its place in the level.
    if (!hoseHead_) {
        hoseHome_ = engine::Ref<engine::Transform>(head->Parent());
        hoseHomePosition_ = head->LocalPosition();
        hoseHomeRotation_ = head->LocalRotation();
    }
    hoseHead_ = engine::Ref<engine::Transform>(head);
    head->SetParent(hoseHeadPoint.Get(), true);
    head->SetLocalPosition(glm::vec3(0.0f));
    head->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void WaterFiller::GiveBackHoseHead()
{
    engine::Transform* head = hoseHead_.Get();
    // Cleared before the checks, so a second call finds nothing to give back.
    hoseHead_.Reset();
    if (!head || head->IsDestroying()) return;
    engine::Transform* home = hoseHome_.Get();
    hoseHome_.Reset();
    // A home already going with its level takes the head along.
    if (!home || home->IsDestroying()) {
        // With no home left, the head would otherwise stay with the pooled vehicle.
        engine::Destroy(head->GetObject());
        return;
    }
    // The saved pose is local to home, so it fits only under that parent.
    head->SetParent(home, false);
    head->SetLocalPosition(hoseHomePosition_);
    head->SetLocalRotation(hoseHomeRotation_);
}

void WaterFiller::StartVehicle()
{
    // Without a pool or a follower nothing starts, neither the sound nor the hold handlers.
    if (!water_ || !follower_) return;
    if (engine::AudioSource* playing = sound.Get()) {
        // Playing and pausing at once leaves the source ready for UnPause in OnPointerDown.
        playing->Play();
        playing->Pause();
    }
    StartVibration(vibrateInterval.Get());
    // A repeated start must not leave two fills running.
    waterFiller_.Dispose();
    waterFiller_ = rx::EveryUpdate().Subscribe([this] {
        // Both references are checked every frame, as either may go while the subscription lives.
        // A percent of 0.25 fills a quarter.
        if (water_ && follower_) water_->FillWater(static_cast<float>(follower_->Percent()));
    });
    // Ends the fill also when the vehicle is disabled without StopVehicle.
    waterFiller_.EndOnDisable(*this);
    Bus::RegisterHoldForLevel<&WaterFiller::OnPointerDown, &WaterFiller::OnPointerUp>(this);
}

void WaterFiller::StopVehicle()
{
    ConstructionVehicle::StopVehicle();
    waterFiller_.Dispose();
    // Must name the same pair of handlers as the registration in StartVehicle.
    Bus::UnregisterHold<&WaterFiller::OnPointerDown, &WaterFiller::OnPointerUp>(this);
    StopVibration(vibrateInterval.Get());
    if (sound) sound->Stop();
}

void WaterFiller::OnPointerDown(KV::Managers::Events::EventArgs*)
{
    if (hoseBulger_) hoseBulger_->StartPump();
    SetWaterFx(true);
    if (sound) sound->UnPause();
}

void WaterFiller::OnPointerUp(KV::Managers::Events::EventArgs*)
{
    if (hoseBulger_) hoseBulger_->StopPump();
    SetWaterFx(false);
    if (sound) sound->Pause();
}

void WaterFiller::SetWaterFx(bool emit)
{
    if (waterFx) waterFx->SetEmissionEnabled(emit);
}

void WaterFiller::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<WaterFiller>("WaterFiller")
        .Base<ConstructionVehicle>()
        .Field("hoseHeadPoint", &WaterFiller::hoseHeadPoint)
        .Field("waterFx", &WaterFiller::waterFx)
        .Field("vibrateInterval", &WaterFiller::vibrateInterval)
        .Field("sound", &WaterFiller::sound);
}

} // namespace Game
