/*
 * Decides whether a widget reacts by combining its own state with its canvas groups, worked out
 * afresh on each call.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const
{
    return IsActiveAndEnabled() && interactable_ && CanvasGroup::AllowInteraction(GetObject());
}

void Selectable::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<Selectable>("Selectable").Field("interactable", &Selectable::interactable_);
}

} // namespace engine
