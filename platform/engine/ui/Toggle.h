#pragma once

#include "base/Event.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/ui/Selectable.h"

namespace engine {

class ComponentRegistry;

// An on/off switch; a click flips it.
class Toggle final : public Selectable, public PointerClickHandler {
public:
    static void Describe(ComponentRegistry& registry);

    bool IsOn() const { return isOn_; }
    // Raises ValueChanged when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    base::Event<bool>& ValueChanged() { return valueChanged_; }

    void OnPointerClick(const PointerEvent& event) override;

private:
    bool isOn_ = true;
    base::Event<bool> valueChanged_;
};

} // namespace engine
