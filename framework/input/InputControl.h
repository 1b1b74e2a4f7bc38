#pragma once

#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// A touch control of the in-level input area. What it senses reaches the game only as
// OnHoldStart, drag samples on the stationary channel, and OnHoldFinish, from the finger's
// press, drag and release on the input area.
class InputControl : public engine::Behaviour,
                     public engine::PointerDownHandler,
                     public engine::DragHandler,
                     public engine::PointerUpHandler {
public:
    static void Describe(engine::ComponentRegistry& registry);

    virtual void Initialize() { }
    virtual void SetInput(bool /*enabled*/) { }
};

} // namespace KV
