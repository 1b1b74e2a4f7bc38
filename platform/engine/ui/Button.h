#pragma once

#include "base/Event.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/scenes/ActionList.h"
#include "platform/engine/ui/Selectable.h"

namespace engine {

class ComponentRegistry;

// A tappable widget: a click runs the actions wired in the scene, then the code listeners.
class Button final : public Selectable, public PointerClickHandler {
public:
    static void Describe(ComponentRegistry& registry);

    // Clicks the button as a tap would; false (and nothing runs) when it cannot be operated.
    bool Press();

    ActionList& OnClickActions() { return onClick_; }
    base::Event<>& Clicked() { return clicked_; }

    void OnPointerClick(const PointerEvent& event) override;

private:
    ActionList onClick_;
    base::Event<> clicked_;
};

} // namespace engine
