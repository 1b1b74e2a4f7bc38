#pragma once

#include "platform/engine/objects/Behaviour.h"

namespace engine {

// The base of widgets the player operates: they react only while interactable and while no
// canvas group above them forbids interaction.
class Selectable : public Behaviour {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Active and enabled, interactable, and allowed by every canvas group above.
    bool IsInteractable() const;

private:
    friend void RegisterPresentationTypes(class ComponentRegistry& registry);

    bool interactable_ = true;
};

} // namespace engine
