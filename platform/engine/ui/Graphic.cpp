#include "platform/engine/ui/Graphic.h"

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
    return IsActiveAndEnabled() && raycastTarget_ && Box() && CanvasGroup::AllowRaycasts(GetObject());
}

} // namespace engine
