#pragma once

#include "framework/events/EventArgs.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// Every screen of the interface: its canvas group fades in and out in unscaled time, so panels
// keep working while the game's time scale is 0. A new Appear or Disappear takes over a
// running fade from wherever the alpha stands.
class PanelManager : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    virtual void Initialize();
    // Takes a bus record so that a panel can be a bus callback; the base ignores it.
    virtual void Appear(Managers::Events::EventArgs* eventArgs);
    virtual void Disappear();
    void StopAppearDisappearCoroutine();

    engine::Ref<engine::CanvasGroup> CanvasGroup;
    float appearTime = 0.5f;
    float disappearTime = 0.5f;

private:
    engine::Routine FadeIn();
    engine::Routine FadeOut();

    engine::RoutineHandle appearDisappearCoroutine;
};

} // namespace KV
