/*
 * Decides whether a graphic stops touches and registers the fields that derived graphics build on.
 */
#include "platform/engine/ui/Graphic.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"

#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::Box() const
{
    return GetComponent<RectTransform>();
}

bool Graphic::TakesRaycasts() const
{
    // The walk up the parents comes last, so it is skipped for a graphic already ruled out by its
    // own state.
    return IsActiveAndEnabled() && raycastTarget_ && Box() && CanvasGroup::AllowRaycasts(GetObject());
}

void Graphic::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<Graphic>("Graphic")
        .Field("color", &Graphic::color_)
        .Field("raycastTarget", &Graphic::raycastTarget_);
}

} // namespace engine
