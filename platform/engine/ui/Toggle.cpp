/*
 * Flips a stored state on clicks and tells listeners, storing it before the event so that handlers
 * read the new state.
 */
#include "platform/engine/ui/Toggle.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace engine {

void Toggle::SetIsOn(bool on)
{
    if (isOn_ == on) return;
    isOn_ = on;
    valueChanged_.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    // Only the click is gated; code calling SetIsOn can switch a disabled toggle.
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<Toggle>("Toggle").Base<Selectable>().Field("isOn", &Toggle::isOn_);
}

} // namespace engine
