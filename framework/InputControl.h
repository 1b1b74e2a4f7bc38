#pragma once

#include "platform/engine/Behaviour.h"

namespace KV {

// A touch control of the in-level input area. What it senses reaches the game only as
// OnHoldStart, drag samples on the stationary channel, and OnHoldFinish.
class InputControl : public engine::Behaviour {
public:
    virtual void Initialize() {}
    virtual void SetInput(bool /*enabled*/) {}
};

} // namespace KV
