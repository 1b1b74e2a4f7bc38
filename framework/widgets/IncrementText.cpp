#include "framework/widgets/IncrementText.h"

#include <memory>

#include "framework/widgets/WholeNumberText.h"
#include "platform/tween/Tweens.h"

namespace KV {

void IncrementText::SetValue(float from, float to)
{
    incrementTween.Kill();
    auto number = std::make_shared<float>(from);
    engine::Ref<engine::Text> text = myText;
    incrementTween =
        tween::To<float>([number] { return *number; }, [number](const float& v) { *number = v; }, to, duration);
    incrementTween.SetEase(ease).SetTimeMode(tween::TimeMode::Unscaled).SetAlive([text] {
        return static_cast<bool>(text);
    });
    incrementTween.OnUpdate([number, text, before = before, after = after] {
        if (text) text->SetText(before + WholeNumberText(*number) + after);
    });
}

} // namespace KV
