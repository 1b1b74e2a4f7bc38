#pragma once

#include <functional>

#include "framework/boot/IInitializable.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace engine {
class ComponentRegistry;
}

// The shop's one-time overlay: a dimming panel and a pointing hand, shown on every visit of the
// shop until the player first uses its closing control ("ShopTutorial" saved), never again after.
class ShopTutorial : public engine::Behaviour, public KV::IInitializable {
public:
    void Initialize() override;
    // Bound to the shop's closing control.
    void TryCloseTutorial();

    static void Describe(engine::ComponentRegistry& registry);

    engine::Ref<engine::Image> panel;
    engine::Ref<engine::Graphic> handTutorial;
    engine::Ref<engine::Object> maskObject;
    float panelMaxAlpha = 1.0f;
    float fadeInDuration = 0.3f;
    float fadeOutDuration = 0.3f;
    tween::Ease fadeInEase = tween::kDefaultEase;
    tween::Ease fadeOutEase = tween::kDefaultEase;
    bool isShowed = false;

private:
    void Open();
    void Close();
    void SetAlpha(float alpha, float duration, tween::Ease ease, std::function<void()> then);

    tween::Sequence fadeSeq_;
};
