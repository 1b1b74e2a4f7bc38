/*
 * Enables the wall trigger and the vibration for the length of a step and repeats a build sound
 * while the player holds. OnPointerDown starts an interval that OnPointerUp disposes, and both
 * ways of playing go through PlayBuildSound, which moves nextTime_ on.
 */
#include "game/vehicles/WallBuilder.h"

#include "game/effects/Feedback.h"
#include "game/level/Bus.h"
#include "platform/engine/loop/Time.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"
#include "platform/rx/Observable.h"

namespace Game {

void WallBuilder::Initialize(StepArgs* args)
{
    ConstructionVehicle::Initialize(args);
    InitializeVibration(vibrateInterval.Get());
}

void WallBuilder::StartVehicle()
{
    if (wallBuildTrigger) wallBuildTrigger->SetEnabled(true);
    StartVibration(vibrateInterval.Get());
    // StopVehicle makes the same test, so haveSound must not change in between or the registration
    // would stay behind.
    if (!haveSound) return;
    Bus::RegisterHoldForLevel<&WallBuilder::OnPointerDown, &WallBuilder::OnPointerUp>(this);
}

void WallBuilder::StopVehicle()
{
    ConstructionVehicle::StopVehicle();
    if (wallBuildTrigger) wallBuildTrigger->SetEnabled(false);
    StopVibration(vibrateInterval.Get());
    if (!haveSound) return;
    Bus::UnregisterHold<&WallBuilder::OnPointerDown, &WallBuilder::OnPointerUp>(this);
}

void WallBuilder::OnPointerDown(KV::Managers::Events::EventArgs*)
{
    // Keeps quick taps from crowding the sound. With a soundRate of 0.5 and a sound at 4.0, a
    // press at 4.2 is silent until the interval fires at 4.7, while one at 4.6 sounds at once.
    if (engine::Time().GameTime() >= nextTime_) PlayBuildSound();
    // A second press without a release would otherwise leave two intervals running.
    soundInterval_.Dispose();
    soundInterval_ = rx::Interval(soundRate).Subscribe([this] { PlayBuildSound(); });
    soundInterval_.EndOnDisable(*this);
}

void WallBuilder::OnPointerUp(KV::Managers::Events::EventArgs*)
{
    soundInterval_.Dispose();
}

void WallBuilder::PlayBuildSound()
{
    nextTime_ = engine::Time().GameTime() + soundRate;
    Feedback::PlayAudio(soundId);
}

void WallBuilder::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<WallBuilder>("WallBuilder")
        .Base<ConstructionVehicle>()
        .Field("wallBuildTrigger", &WallBuilder::wallBuildTrigger)
        .Field("vibrateInterval", &WallBuilder::vibrateInterval)
        .Field("haveSound", &WallBuilder::haveSound)
        .Field("soundId", &WallBuilder::soundId)
        .Field("soundRate", &WallBuilder::soundRate);
}

} // namespace Game
