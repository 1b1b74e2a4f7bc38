/*
 * Counts a label down from a number of seconds and fades its canvas group in and out. OpenTimer
 * writes the first number, fades in and starts the count; the count's end writes 0, fades out and
 * then runs the callback, while ForceClose kills the count and only fades out. The two tweens are
 * independent, so a fade never changes the time left.
 */
#include "framework/widgets/UITimerController.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <cmath>

#include "framework/widgets/WholeNumberText.h"
#include "platform/tween/Tweens.h"

namespace KV::Utility {

void UITimerController::Awake()
{
    canvasGroup = GetComponent<engine::CanvasGroup>();
}

void UITimerController::ShowText(const std::string& number)
{
    if (targetTimeText) targetTimeText->SetText(number + " sc");
}

void UITimerController::OpenTimer(float seconds, std::function<void()> callback)
{
    ShowText(WholeNumberText(seconds));
    OpenAnim();
    TimerStart(seconds, std::move(callback));
}

void UITimerController::FadeTo(float target)
{
    // An opposite fade may still be running, and two live tweens would both write alpha. The new
    // one reads the current alpha as its start, so a reversal halfway does not jump.
    openTween.Kill();
    openTween = tween::To<float>([this] { return alpha; },
        [this](const float& value) {
            alpha = value;
            if (canvasGroup) canvasGroup->SetAlpha(alpha);
        },
        target, 0.25f);
    engine::Ref<UITimerController> self(this);
    openTween.SetAlive([self] { return static_cast<bool>(self); });
}

void UITimerController::OpenAnim()
{
    FadeTo(1.0f);
}
void UITimerController::CloseAnim()
{
    FadeTo(0.0f);
}

void UITimerController::TimerStart(float seconds, std::function<void()> callback)
{
    timer = seconds;
    timerTween.Kill();
    timerTween =
        tween::To<float>([this] { return timer; }, [this](const float& value) { timer = value; }, 0.0f, seconds);
    engine::Ref<UITimerController> self(this);
    // A second that has begun is shown in full: 2.4 left reads 3 and 0.3 reads 1. The closing 0 is
    // written on completion.
    timerTween.SetAlive([self] { return static_cast<bool>(self); })
        .OnUpdate([this] { ShowText(WholeNumberText(std::trunc(timer) + 1.0)); })
        .OnComplete([this, callback = std::move(callback)] {
            ShowText("0");
            CloseAnim();
            if (callback) callback();
        });
}

void UITimerController::ForceClose()
{
    timerTween.Kill();
    CloseAnim();
}

void UITimerController::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<UITimerController>("UITimerController")
        .Field("targetTimeText", &UITimerController::targetTimeText)
        .Method<&UITimerController::ForceClose>("ForceClose");
}

} // namespace KV::Utility
