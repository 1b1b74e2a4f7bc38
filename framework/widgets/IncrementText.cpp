/*
 * Animates a number with a tween and rewrites the text on each tween update. The callbacks hold
 * their own copies of what they need instead of reaching back into the component.
 */
#include "framework/widgets/IncrementText.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <memory>

#include "framework/widgets/WholeNumberText.h"
#include "platform/tween/Tweens.h"

namespace KV {

void IncrementText::SetValue(float from, float to)
{
    // Ends the earlier count, so that two tweens don't write to the same text in turn.
    incrementTween.Kill();
    // Shared, because the getter, setter and update callback work on one number that has to
    // outlive this call.
    auto number = std::make_shared<float>(from);
    engine::Ref<engine::Text> text = myText;
    incrementTween =
        tween::To<float>([number] { return *number; }, [number](const float& v) { *number = v; }, to, duration);
    incrementTween.SetEase(ease).SetTimeMode(tween::TimeMode::Unscaled).SetAlive([text] {
        return static_cast<bool>(text);
    });
    // The surrounding texts are copied here, so a change to `before` or `after` shows only from
    // the next SetValue.
    incrementTween.OnUpdate([number, text, before = before, after = after] {
        if (text) text->SetText(before + WholeNumberText(*number) + after);
    });
}

void IncrementText::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<IncrementText>("IncrementText")
        .Field("myText", &IncrementText::myText)
        .Field("duration", &IncrementText::duration)
        .Field("ease", &IncrementText::ease)
        .Field("before", &IncrementText::before)
        .Field("after", &IncrementText::after);
}

} // namespace KV
