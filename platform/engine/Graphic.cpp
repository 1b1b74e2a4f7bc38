/*
 * Lets a graphic take raycasts only while it is active and enabled, marked as a target, has a
 * RectTransform and is allowed to by CanvasGroup.
 */
#include "platform/engine/Graphic.h"

#include "platform/engine/CanvasGroup.h"
#include "platform/engine/RectTransform.h"

namespace engine {

RectTransform* Graphic::Box() const { return GetComponent<RectTransform>(); }

bool Graphic::TakesRaycasts() const {
    return IsActiveAndEnabled() && raycastTarget_ && Box() && CanvasGroup::AllowRaycasts(GetObject());
}

} // namespace engine
