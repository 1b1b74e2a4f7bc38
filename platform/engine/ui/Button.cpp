/*
 * Sends pointer clicks and direct Press calls through one check, so both obey IsInteractable and
 * run the wired actions before the code listeners.
 */
#include "platform/engine/ui/Button.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace engine {

bool Button::Press()
{
    if (!IsInteractable()) return false;
    onClick_.Invoke();
    clicked_.Raise();
    return true;
}

void Button::OnPointerClick(const PointerEvent&)
{
    Press();
}

void Button::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<Button>("Button").Base<Selectable>().Field("onClick", &Button::onClick_);
}

} // namespace engine
