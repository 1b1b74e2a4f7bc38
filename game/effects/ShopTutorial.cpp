/*
 * Shows the shop's tutorial overlay until a saved key marks it as done. Initialize either hides
 * everything or opens the overlay fully transparent and fades it in. TryCloseTutorial fades it
 * out, saves the key and leaves the hiding to the fade's completion callback. Both fades go
 * through SetAlpha and share one sequence.
 */
#include "game/effects/ShopTutorial.h"

#include <algorithm>

#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/tween/UiTweens.h"

namespace {

constexpr const char* ShownKey = "ShopTutorial";

glm::vec4 WithAlpha(glm::vec4 color, float alpha)
{
    return { color.r, color.g, color.b, alpha };
}

void SetActive(engine::Object* object, bool active)
{
    if (object) object->SetActive(active);
}

} // namespace

void ShopTutorial::Initialize()
{
    // Only the presence of the key counts, not its value.
    if (engine::Prefs().HasKey(ShownKey)) {
        Close();
        return;
    }
    Open();
    // TryCloseTutorial does nothing until this is set, so a visit without the overlay starts no
    // fade.
    isShowed = true;
    SetAlpha(1.0f, fadeInDuration, fadeInEase, nullptr);
}

void ShopTutorial::Open()
{
    // Made transparent before being activated, so nothing flashes up at full strength ahead of the
    // fade.
    if (panel) panel->SetColor(WithAlpha(panel->Color(), 0.0f));
    if (handTutorial) handTutorial->SetColor(WithAlpha(handTutorial->Color(), 0.0f));
    if (panel) SetActive(&panel->GetObject(), true);
    SetActive(maskObject.Get(), true);
    if (handTutorial) SetActive(&handTutorial->GetObject(), true);
}

void ShopTutorial::Close()
{
    if (panel) SetActive(&panel->GetObject(), false);
    SetActive(maskObject.Get(), false);
    if (handTutorial) SetActive(&handTutorial->GetObject(), false);
}

void ShopTutorial::SetAlpha(float alpha, float duration, tween::Ease ease, std::function<void()> then)
{
    // Closing during the fade-in ends that fade first, so two sequences never drive the same
    // colours.
    fadeSeq_.Kill();
    fadeSeq_ = tween::Sequence::Create();
    if (panel) {
        // The panel's alpha is scaled by its maximum: with panelMaxAlpha at 0.8, an alpha of 1
        // gives 0.8 and 0 gives 0. The hand takes the alpha unscaled.
        float target = std::clamp(panelMaxAlpha * alpha, 0.0f, 1.0f);
        fadeSeq_.Join(tween::Colour(*panel, WithAlpha(panel->Color(), target), duration).SetEase(ease));
    }
    if (handTutorial)
        fadeSeq_.Join(tween::Colour(*handTutorial, WithAlpha(handTutorial->Color(), alpha), duration).SetEase(ease));
    if (then) fadeSeq_.OnComplete(std::move(then));
}

void ShopTutorial::TryCloseTutorial()
{
    if (!isShowed) return;
    // The objects are hidden only once the fade is over, otherwise it would not be seen.
    SetAlpha(0.0f, fadeOutDuration, fadeOutEase, [this] { Close(); });
    // Saved at once and not in the callback, so a fade that is cut short still counts as closed.
    engine::Prefs().SetInt(ShownKey, 1);
}

void ShopTutorial::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<ShopTutorial>("ShopTutorial")
        .Field("panel", &ShopTutorial::panel)
        .Field("handTutorial", &ShopTutorial::handTutorial)
        .Field("maskObject", &ShopTutorial::maskObject)
        .Field("panelMaxAlpha", &ShopTutorial::panelMaxAlpha)
        .Field("fadeInDuration", &ShopTutorial::fadeInDuration)
        .Field("fadeOutDuration", &ShopTutorial::fadeOutDuration)
        .Field("fadeInEase", &ShopTutorial::fadeInEase)
        .Field("fadeOutEase", &ShopTutorial::fadeOutEase)
        .Method<&ShopTutorial::TryCloseTutorial>("TryCloseTutorial");
}
