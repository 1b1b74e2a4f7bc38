#include "platform/engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on)
{
    if (isOn_ == on) return;
    isOn_ = on;
    valueChanged_.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable()) SetIsOn(!isOn_);
}

} // namespace engine
