#include "platform/engine/ui/Button.h"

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

} // namespace engine
