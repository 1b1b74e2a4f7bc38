#pragma once

#include <functional>

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace KV::Utility {

// A countdown label: "N sc", fading in and out in game time.
class UITimerController : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void OpenTimer(float seconds, std::function<void()> callback);
    // Stops the count without its callback.
    void ForceClose();
    void OpenAnim();
    void CloseAnim();
    void TimerStart(float seconds, std::function<void()> callback);

    engine::Ref<engine::Text> targetTimeText;
    float alpha = 0.0f;
    float timer = 0.0f;

protected:
    void Awake() override;

private:
    void FadeTo(float target);
    void ShowText(const std::string& number);

    engine::Ref<engine::CanvasGroup> canvasGroup;
    tween::Tween openTween;
    tween::Tween timerTween;
};

} // namespace KV::Utility
