#pragma once

#include "framework/input/InputControl.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// Holds the one touch control of the game-control scene.
class InputManager : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // The control's Initialize, then SetInput(true).
    void Initialize();

    engine::Ref<InputControl> controlSystem;
};

} // namespace KV
