#pragma once

#include "platform/engine/objects/Behaviour.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// Beside a button: a punch of its scale on every click, and a light haptic when asked.
class KVButton : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void OnClick();
    // Restarts from rest, so quick taps never let the scale drift.
    void Punch();

    float punch = 0.1f;
    float duration = 0.3f;
    int32_t vibrato = 6;
    bool haveHaptic = false;

private:
    tween::Tween punchTween_;
};

} // namespace KV
