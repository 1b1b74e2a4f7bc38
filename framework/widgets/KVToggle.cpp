/*
 * Flips a switch on pointer release and keeps sprite, knob and listener in step with `value`.
 * Setup puts a state in place at once, while a release slides the knob through MoveKnob. Both kill
 * the running slide before they place the knob.
 */
#include "framework/widgets/KVToggle.h"

#include "framework/effects/HapticControllerKV.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/UiTweens.h"

namespace KV {

void KVToggle::Setup(bool isEnabled, std::function<void(bool)> onValueChanged)
{
    value = isEnabled;
    ShowSprite();
    // A slide still running would carry the knob away from the position set below.
    transition_.Kill();
    if (icon)
        if (auto* knob = icon->GetComponent<engine::RectTransform>())
            knob->SetAnchoredPosition(value ? enabledPosition : disablePosition);
    // Replaces the earlier callback without calling it, so the initial state isn't reported as a
    // change.
    _onValueChanged = std::move(onValueChanged);
}

void KVToggle::MoveKnob(glm::vec2 position)
{
    transition_.Kill();
    if (!icon) return;
    // The slide needs a RectTransform on the icon's object; without one the knob stays put, though
    // the value still flips.
    auto* knob = icon->GetComponent<engine::RectTransform>();
    if (!knob) return;
    transition_ = tween::AnchorPosition(*knob, position, transitionDuration);
    transition_.SetEase(ease).SetTimeMode(tween::TimeMode::Unscaled);
}

// A press alone does nothing; the flip waits for the release.
void KVToggle::OnPointerDown(const engine::PointerEvent&)
{
}

void KVToggle::OnPointerUp(const engine::PointerEvent&)
{
    // Flipped first, since the sprite, the knob's target and the callback argument are all taken
    // from it.
    value = !value;
    ShowSprite();
    MoveKnob(value ? enabledPosition : disablePosition);
    // Runs after the sprite and slide are set, so a listener that calls Setup has the last word on
    // the state shown.
    if (_onValueChanged) _onValueChanged(value);
    if (useHaptic) HapticControllerKV::Instance().Vibrate(engine::HapticPreset::LightImpact);
}

void KVToggle::ShowSprite()
{
    if (icon) icon->SetSprite(value ? activeSprite : passiveSprite);
}

void KVToggle::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<KVToggle>("KVToggle")
        .Field("value", &KVToggle::value)
        .Field("icon", &KVToggle::icon)
        .Field("activeSprite", &KVToggle::activeSprite)
        .Field("passiveSprite", &KVToggle::passiveSprite)
        .Field("disablePosition", &KVToggle::disablePosition)
        .Field("enabledPosition", &KVToggle::enabledPosition)
        .Field("transitionDuration", &KVToggle::transitionDuration)
        .Field("ease", &KVToggle::ease)
        .Field("useHaptic", &KVToggle::useHaptic);
}

} // namespace KV
