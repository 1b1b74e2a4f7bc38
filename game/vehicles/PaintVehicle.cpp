/*
 * Runs a paint spray from the player's hold. Initialize sets the colours and quiets everything,
 * StartVehicle registers the hold callbacks, and these switch particles and vibration together
 * through SetSpray. Both callbacks dispose sprayDisposable_ first, so at most one delayed stop is
 * pending.
 */
#include "game/vehicles/PaintVehicle.h"

#include "framework/boot/DataBase.h"
#include "game/level/Bus.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/rx/Observable.h"

namespace Game {

void PaintVehicle::Initialize(StepArgs* args)
{
    ConstructionVehicle::Initialize(args);
    SetSpray(false);
    if (sprayFx) sprayFx->SetStartColor(KV::DataBase::SprayColor);
    if (painter) painter->SetColor(KV::DataBase::PainterColor);
    InitializeVibration(vibrate.Get());
    ResetHoldSound(sound.Get());
}

void PaintVehicle::StartVehicle()
{
    // Left paused, so that the first press can resume it with UnPause.
    if (sound) {
        sound->Play();
        sound->Pause();
    }
    Bus::RegisterHoldForLevel<&PaintVehicle::OnPointerDown, &PaintVehicle::OnPointerUp>(this);
}

void PaintVehicle::StopVehicle()
{
    ConstructionVehicle::StopVehicle();
    Bus::UnregisterHold<&PaintVehicle::OnPointerDown, &PaintVehicle::OnPointerUp>(this);
    if (sound) sound->Stop();
    StopVibration(vibrate.Get());
}

void PaintVehicle::OnPointerDown(KV::Managers::Events::EventArgs*)
{
    // Cancels the stop still pending from the last release. After a release at 2.0 and a new press
    // at 2.1, the timer would otherwise cut the spray at 2.3.
    sprayDisposable_.Dispose();
    SetSpray(true);
    if (sound) sound->UnPause();
}

void PaintVehicle::OnPointerUp(KV::Managers::Events::EventArgs*)
{
    sprayDisposable_.Dispose();
    sprayDisposable_ = rx::Timer(SprayAfterRelease).Subscribe([this] { SetSpray(false); });
    sprayDisposable_.EndOnDisable(*this);
    // The sound pauses at once, while spray and vibration run on until the timer fires.
    if (sound) sound->Pause();
}

void PaintVehicle::SetSpray(bool emit)
{
    if (sprayFx) sprayFx->SetEmissionEnabled(emit);
    if (vibrate) vibrate->SetVibrate(emit);
}

void PaintVehicle::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<PaintVehicle>("PaintVehicle")
        .Base<ConstructionVehicle>()
        .Field("sprayFx", &PaintVehicle::sprayFx)
        .Field("painter", &PaintVehicle::painter)
        .Field("vibrate", &PaintVehicle::vibrate)
        .Field("sound", &PaintVehicle::sound);
}

} // namespace Game
