/*
 * Holds what the vehicles share: boost effects driven by player data events, a looping sound tied
 * to the player's hold, and vibration helpers that accept null. Initialize connects four events
 * whose handlers go through the virtual SetSpeedFx and SetStaminaFx, so a subclass can redirect
 * the effects. A subclass hands its sound to StartHoldSound, which stores it for the hold
 * callbacks until StopHoldSound ends the registration.
 */
#include "game/vehicles/ConstructionVehicle.h"

#include "game/level/Bus.h"
#include "game/level/Level.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

namespace {

void SetEmission(engine::ParticleSystem* fx, bool emit)
{
    // A vehicle may lack either particle system, so null is skipped here once for both effects.
    if (fx) fx->SetEmissionEnabled(emit);
}

} // namespace

PlayerDataController* ConstructionVehicle::PlayerData()
{
    Level* level = Level::Running();
    return level ? level->PlayerData() : nullptr;
}

void ConstructionVehicle::Initialize(StepArgs*)
{
    PlayerDataController* data = PlayerData();
    // With no running level nothing is connected and the effects stay as they are.
    if (!data) return;
    using Handler = base::Event<>::Handler;
    // Once per vehicle, however many steps it serves: a new connection ends the previous one.
    playerData_ = {
        data->OnSpeedStart.Connect(Handler::Bind<&ConstructionVehicle::SpeedFxOn>(this)),
        data->OnSpeedEnd.Connect(Handler::Bind<&ConstructionVehicle::SpeedFxOff>(this)),
        data->OnStaminaStart.Connect(Handler::Bind<&ConstructionVehicle::StaminaFxOn>(this)),
        data->OnStaminaEnd.Connect(Handler::Bind<&ConstructionVehicle::StaminaFxOff>(this)),
    };
    // A boost that began before the connection sends no start event to this vehicle, so the
    // current state is read as well: a speedMultiplier of 1.5 turns the effect on, 1.0 leaves it
    // alone.
    if (data->unlimitedStamina) SetStaminaFx(true);
    if (data->speedMultiplier > 1.0f) SetSpeedFx(true);
}

// Once per vehicle and player data, however many steps it serves.

void ConstructionVehicle::StopVehicle()
{
    SetSpeedFx(false);
    SetStaminaFx(false);
}

void ConstructionVehicle::SetSpeedFx(bool emit)
{
    SetEmission(speedFx.Get(), emit);
}

void ConstructionVehicle::SetStaminaFx(bool emit)
{
    SetEmission(staminaFx.Get(), emit);
}

void ConstructionVehicle::ResetHoldSound(engine::AudioSource* sound)
{
    if (sound && sound->IsPlaying()) sound->Stop();
}

void ConstructionVehicle::StartHoldSound(engine::AudioSource* sound)
{
    // Stored even when null, so the hold callbacks never act on the sound of an earlier step.
    holdSound_ = engine::Ref<engine::AudioSource>(sound);
    if (sound) {
        // Started and paused at once, so that HoldSoundOn has a paused sound to resume.
        sound->Play();
        sound->Pause();
    }
    Bus::RegisterHoldForLevel<&ConstructionVehicle::HoldSoundOn, &ConstructionVehicle::HoldSoundOff>(this);
}

void ConstructionVehicle::StopHoldSound()
{
    // Unregistered before the sound stops, so that no later hold resumes it. The two methods must
    // be the same pair that StartHoldSound registered.
    Bus::UnregisterHold<&ConstructionVehicle::HoldSoundOn, &ConstructionVehicle::HoldSoundOff>(this);
    if (engine::AudioSource* sound = holdSound_.Get()) sound->Stop();
}

void ConstructionVehicle::HoldSoundOn(KV::Managers::Events::EventArgs*)
{
    if (engine::AudioSource* sound = holdSound_.Get()) sound->UnPause();
}

void ConstructionVehicle::HoldSoundOff(KV::Managers::Events::EventArgs*)
{
    if (engine::AudioSource* sound = holdSound_.Get()) sound->Pause();
}

void ConstructionVehicle::InitializeVibration(VibrateInterval* vibrate)
{
    if (vibrate) vibrate->Initialize();
}

void ConstructionVehicle::StartVibration(VibrateInterval* vibrate)
{
    if (vibrate) vibrate->SetVibrate(true);
}

void ConstructionVehicle::StopVibration(VibrateInterval* vibrate)
{
    if (vibrate) vibrate->UnRegister();
}

void ConstructionVehicle::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<ConstructionVehicle>("ConstructionVehicle")
        .Field("anim", &ConstructionVehicle::anim)
        .Field("speedFx", &ConstructionVehicle::speedFx)
        .Field("staminaFx", &ConstructionVehicle::staminaFx);
}

} // namespace Game
