#pragma once

#include "platform/engine/objects/Behaviour.h"

namespace engine {

class ComponentRegistry;

// Fades and locks a part of the UI: its alpha multiplies what is below it, and below a group
// that does not block raycasts no graphic takes a touch; below one that is not interactable
// no widget reacts. Disabled groups have no effect.
class CanvasGroup final : public Behaviour {
public:
    static void Describe(ComponentRegistry& registry);

    float Alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // Whether the enabled groups on `object` and above it all allow raycasts or interaction.
    static bool AllowRaycasts(const Object& object);
    static bool AllowInteraction(const Object& object);

protected:
    void Awake() override;

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

} // namespace engine
