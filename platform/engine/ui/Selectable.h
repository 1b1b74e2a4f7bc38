#pragma once

#include "platform/engine/objects/Behaviour.h"

namespace engine {

class ComponentRegistry;

// The base of widgets the player operates: they react only while interactable and while no
// canvas group above them forbids interaction.
class Selectable : public Behaviour {
public:
    static void Describe(ComponentRegistry& registry);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Active and enabled, interactable, and allowed by every canvas group above.
    bool IsInteractable() const;

private:
    bool interactable_ = true;
};

} // namespace engine
