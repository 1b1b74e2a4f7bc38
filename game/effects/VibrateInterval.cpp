#include "game/effects/VibrateInterval.h"

#include "framework/effects/HapticControllerKV.h"
#include "game/level/Bus.h"
#include "platform/engine/loop/Engine.h"
#include "platform/rx/Observable.h"

namespace Game {

void VibrateInterval::Initialize() {
    Bus::RegisterHoldForLevel<&VibrateInterval::OnPointerDown, &VibrateInterval::OnPointerUp>(this);
    _vibrateUpdater.Dispose();
    _vibrateUpdater = rx::EveryUpdate().Subscribe([this] {
        if (needInput) TryVibrate();
        else TryVibrateWithoutInput();
    });
    _vibrateUpdater.EndOnDisable(*this);
}

void VibrateInterval::UnRegister() {
    _vibrateUpdater.Dispose();
    Bus::UnregisterHold<&VibrateInterval::OnPointerDown, &VibrateInterval::OnPointerUp>(this);
    _canVibrate = false;
    _pointerDowned = false;
}

void VibrateInterval::TryVibrate() {
    if (_pointerDowned) TryVibrateWithoutInput();
}

void VibrateInterval::TryVibrateWithoutInput() {
    double now = engine::Time().GameTime();
    if (!_canVibrate || now < _nextHaptic) return;
    KV::HapticControllerKV::Instance().Vibrate(engine::HapticPreset::Selection);
    _nextHaptic = now + hapticInterval;
}

void VibrateInterval::OnPointerDown(KV::Managers::Events::EventArgs*) { _pointerDowned = true; }

void VibrateInterval::OnPointerUp(KV::Managers::Events::EventArgs*) { _pointerDowned = false; }

} // namespace Game
