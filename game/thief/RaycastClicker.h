#pragma once

#include <cstdint>

#include "game/thief/IClickable.h"
#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Taps on world objects: the press and the release are each cast from the main camera through
// the pointer on their own, so the object released over need not be the one pressed.
class RaycastClicker : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    uint32_t clickLayers = 0;

protected:
    void Update() override;

private:
    IClickable* ClickableUnderPointer() const;
};

} // namespace Game
