#include "platform/engine/ui/Selectable.h"

#include "platform/engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const
{
    return IsActiveAndEnabled() && interactable_ && CanvasGroup::AllowInteraction(GetObject());
}

} // namespace engine
