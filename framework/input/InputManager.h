#pragma once

#include "framework/input/InputControl.h"

namespace KV {

// Holds the one touch control of the game-control scene.
class InputManager : public engine::Behaviour {
public:
    // The control's Initialize, then SetInput(true).
    void Initialize();

    engine::Ref<InputControl> controlSystem;
};

} // namespace KV
