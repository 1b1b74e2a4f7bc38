/*
 * Allows interaction only while the component's state, its own flag and CanvasGroup all agree.
 */
#include "platform/engine/Selectable.h"

#include "platform/engine/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return IsActiveAndEnabled() && interactable_ && CanvasGroup::AllowInteraction(GetObject());
}

} // namespace engine
