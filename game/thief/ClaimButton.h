#pragma once

#include "game/thief/IClickable.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/scenes/ActionList.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// A tappable world button: any release over it clicks, wherever the press began.
class ClaimButton : public engine::Behaviour, public IClickable {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void OnPointerDown() override { isDown = true; }
    void OnPointerUp() override { OnClick.Invoke(); }
    bool IsDown() const { return isDown; }

    engine::ActionList OnClick;
    bool isDown = false;
};

} // namespace Game
