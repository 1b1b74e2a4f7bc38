#include "game/vehicles/WallBuilder.h"

#include "game/level/Bus.h"
#include "game/effects/Feedback.h"
#include "platform/engine/loop/Engine.h"
#include "platform/rx/Observable.h"

namespace Game {

void WallBuilder::Initialize(StepArgs* args) {
    ConstructionVehicle::Initialize(args);
    InitializeVibration(vibrateInterval.Get());
}

void WallBuilder::StartVehicle() {
    if (wallBuildTrigger) wallBuildTrigger->SetEnabled(true);
    StartVibration(vibrateInterval.Get());
    if (!haveSound) return;
    Bus::RegisterHoldForLevel<&WallBuilder::OnPointerDown, &WallBuilder::OnPointerUp>(this);
}

void WallBuilder::StopVehicle() {
    ConstructionVehicle::StopVehicle();
    if (wallBuildTrigger) wallBuildTrigger->SetEnabled(false);
    StopVibration(vibrateInterval.Get());
    if (!haveSound) return;
    Bus::UnregisterHold<&WallBuilder::OnPointerDown, &WallBuilder::OnPointerUp>(this);
}

void WallBuilder::OnPointerDown(KV::Managers::Events::EventArgs*) {
    if (engine::Time().GameTime() >= _nextTime) PlayBuildSound();
    _soundInterval.Dispose();
    _soundInterval = rx::Interval(soundRate).Subscribe([this] { PlayBuildSound(); });
    _soundInterval.EndOnDisable(*this);
}

void WallBuilder::OnPointerUp(KV::Managers::Events::EventArgs*) { _soundInterval.Dispose(); }

void WallBuilder::PlayBuildSound() {
    _nextTime = engine::Time().GameTime() + soundRate;
    Feedback::PlayAudio(soundId);
}

} // namespace Game
