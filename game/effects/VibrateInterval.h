/*
 * Declares a haptic ticker that stays silent until it has been initialised and SetVibrate(true)
 * called.
 */
#pragma once

#include "framework/events/EventArgs.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/rx/Disposable.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Haptic ticks no closer together than `hapticInterval`: while the player holds, or always.
class VibrateInterval : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize();
    void UnRegister();
    void SetVibrate(bool canVibrate) { canVibrate_ = canVibrate; }
    void TryVibrate();
    // Ignores the pointer but still obeys the vibration switch and the interval.
    void TryVibrateWithoutInput();
    void OnPointerDown(KV::Managers::Events::EventArgs* args);
    void OnPointerUp(KV::Managers::Events::EventArgs* args);

    bool CanVibrate() const { return canVibrate_; }
    bool PointerDowned() const { return pointerDowned_; }

    float hapticInterval = 0.25f;
    // When false, ticks come without the player holding.
    bool needInput = true;

private:
    // Game time from which the next tick is allowed; starting at 0 lets the first one through
    // without a wait.
    double nextHaptic_ = 0.0;
    rx::Disposable vibrateUpdater_;
    bool canVibrate_ = false;
    bool pointerDowned_ = false;
};

} // namespace Game
