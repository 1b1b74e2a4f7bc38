/*
 * Drives a tractor's tool from two inputs: whether a ray from the tool point meets the ground, and
 * whether the player holds. Each frame Tick compares the ray's result with working_ and calls
 * SetTool on a change, while isDown_ also decides whether the sound runs. Separately, a collider
 * with the target tag that enters the tool trigger has its field handed to Work, which the
 * subclasses define. Initialize resets the state, StartVehicle subscribes and StopVehicle ends the
 * subscriptions.
 */
#include "game/farming/FieldTractor.h"

#include "game/level/Bus.h"
#include "platform/engine/physics/Physics.h"
#include "platform/rx/Observable.h"
#include "platform/rx/TriggerStreams.h"

namespace Game {

void FieldTractor::Initialize(StepArgs* args)
{
    ConstructionVehicle::Initialize(args);
    SetTool(false);
    // A pooled tractor starts every step with its tool up and no finger on the screen, so the
    // first frame over the ground lowers the tool again.
    working_ = false;
    isDown_ = false;
    InitializeVibration(vibrate.Get());
    ResetHoldSound(sound.Get());
}

void FieldTractor::StartVehicle()
{
    // Tick only pauses and unpauses, so the sound is started once here and held paused until then.
    if (engine::AudioSource* playing = sound.Get()) {
        playing->Play();
        playing->Pause();
    }
    Bus::RegisterHoldForLevel<&FieldTractor::OnPointerDown, &FieldTractor::OnPointerUp>(this);
    toolUpdater_.Dispose();
    toolUpdater_ = rx::EveryUpdate().Subscribe([this] { Tick(); });
    toolUpdater_.EndOnDisable(*this);
    triggerDisposable_.Dispose();
    if (engine::Collider* trigger = ToolTrigger()) {
        triggerDisposable_ =
            rx::OnTriggerEnter(*trigger).Where(rx::HasTag(targetTag)).Subscribe([this](engine::Collider* other) {
                if (auto* land = other->GetComponent<Farming::FarmingLand>()) Work(*land);
            });
        triggerDisposable_.EndOnDisable(*this);
    }
}

void FieldTractor::Tick()
{
    bool overGround = false;
    if (engine::Transform* point = ToolPoint()) {
        engine::RaycastHit hit;
        // With the tool point at y = 0.5 the ray runs from 2.5 down to -2.5, so ground slightly
        // above a lowered tool is still found.
        glm::vec3 from = point->Position() + glm::vec3(0.0f, RayLift, 0.0f);
        overGround = engine::Physics::Raycast({ from, { 0, -1, 0 } }, hit, RayLength, groundLayer);
    }
    engine::AudioSource* playing = sound.Get();
    if (overGround) {
        if (!working_) {
            SetTool(true);
            working_ = true;
        }
        // Returns early, so that the Pause at the end is reached only when off the ground or not
        // held.
        if (isDown_) {
            if (playing) playing->UnPause();
            return;
        }
    } else if (working_) {
        SetTool(false);
        working_ = false;
    }
    if (playing) playing->Pause();
}

void FieldTractor::StopVehicle()
{
    ConstructionVehicle::StopVehicle();
    triggerDisposable_.Dispose();
    toolUpdater_.Dispose();
    StopVibration(vibrate.Get());
    Bus::UnregisterHold<&FieldTractor::OnPointerDown, &FieldTractor::OnPointerUp>(this);
    if (sound) sound->Stop();
}

void FieldTractor::OnPointerDown(KV::Managers::Events::EventArgs*)
{
    isDown_ = true;
}

void FieldTractor::OnPointerUp(KV::Managers::Events::EventArgs*)
{
    isDown_ = false;
}

void FieldTractor::SetTool(bool working)
{
    SetEffects(working);
}

void FieldTractor::SetEffects(bool emit)
{
    if (vibrate) vibrate->SetVibrate(emit);
    for (const auto& fx : ToolEffects())
        if (fx) fx->SetEmissionEnabled(emit);
}

} // namespace Game
