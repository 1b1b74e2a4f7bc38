#pragma once

#include "framework/events/EventArgs.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/rx/Disposable.h"

namespace Game {

// Haptic ticks no closer together than `hapticInterval`: while the player holds, or always.
class VibrateInterval : public engine::Behaviour {
public:
    void Initialize();
    void UnRegister();
    void SetVibrate(bool canVibrate) { _canVibrate = canVibrate; }
    void TryVibrate();
    void TryVibrateWithoutInput();
    void OnPointerDown(KV::Managers::Events::EventArgs* args);
    void OnPointerUp(KV::Managers::Events::EventArgs* args);

    bool CanVibrate() const { return _canVibrate; }
    bool PointerDowned() const { return _pointerDowned; }

    float hapticInterval = 0.25f;
    bool needInput = true;

private:
    double _nextHaptic = 0.0;
    rx::Disposable _vibrateUpdater;
    bool _canVibrate = false;
    bool _pointerDowned = false;
};

} // namespace Game
