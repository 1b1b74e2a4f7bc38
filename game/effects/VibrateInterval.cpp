/*
 * Gives repeated haptic ticks from a per-frame update. A tick needs vibration switched on through
 * SetVibrate and the interval elapsed, and with needInput also a held pointer, which the hold
 * handlers record. UnRegister undoes Initialize and clears both switches.
 */
#include "game/effects/VibrateInterval.h"

#include "framework/effects/HapticControllerKV.h"
#include "game/level/Bus.h"
#include "platform/engine/loop/Time.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"
#include "platform/rx/Observable.h"

namespace Game {

void VibrateInterval::Initialize()
{
    Bus::RegisterHoldForLevel<&VibrateInterval::OnPointerDown, &VibrateInterval::OnPointerUp>(this);
    // Ends the updater of an earlier call before a new one is made.
    vibrateUpdater_.Dispose();
    vibrateUpdater_ = rx::EveryUpdate().Subscribe([this] {
        // Read every frame, so the mode can change while the updater runs.
        if (needInput)
            TryVibrate();
        else
            TryVibrateWithoutInput();
    });
    vibrateUpdater_.EndOnDisable(*this);
}

void VibrateInterval::UnRegister()
{
    vibrateUpdater_.Dispose();
    Bus::UnregisterHold<&VibrateInterval::OnPointerDown, &VibrateInterval::OnPointerUp>(this);
    // Cleared so that a later Initialize starts silent, until SetVibrate turns it on again.
    canVibrate_ = false;
    pointerDowned_ = false;
}

void VibrateInterval::TryVibrate()
{
    if (pointerDowned_) TryVibrateWithoutInput();
}

void VibrateInterval::TryVibrateWithoutInput()
{
    double now = engine::Time().GameTime();
    if (!canVibrate_ || now < nextHaptic_) return;
    KV::HapticControllerKV::Instance().Vibrate(engine::HapticPreset::Selection);
    // Counted from the actual tick, so a slow frame causes no burst to catch up: with an interval
    // of 0.25, a tick at 10.26 allows the next from 10.51.
    nextHaptic_ = now + hapticInterval;
}

void VibrateInterval::OnPointerDown(KV::Managers::Events::EventArgs*)
{
    pointerDowned_ = true;
}

void VibrateInterval::OnPointerUp(KV::Managers::Events::EventArgs*)
{
    pointerDowned_ = false;
}

void VibrateInterval::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<VibrateInterval>("VibrateInterval")
        .Field("hapticInterval", &VibrateInterval::hapticInterval)
        .Field("needInput", &VibrateInterval::needInput);
}

} // namespace Game
