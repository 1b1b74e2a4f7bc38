#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/objects/Object.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// The loading scene's screen: a fading splash, a progress bar and a tip.
class LoadingScreen : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void ShowLoading(std::function<void()> onComplete);
    void HideLoading(std::function<void()> onComplete);
    void SetProgress(float value);
    // No tip repeats until every tip has been shown once.
    void RandomText();

    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> loadingText;
    // The tips' localisation keys.
    std::vector<std::string> loadingTexts;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Transform> splashScreen;
    float splashScreenScale = 1.2f;
    float showDuration = 0.3f;
    float hideDuration = 0.3f;
    tween::Ease scaleInEase = tween::Ease::OutBack;
    tween::Ease scaleOutEase = tween::Ease::InBack;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Animate(float scale, tween::Ease scaleEase, float alpha, float duration, std::function<void()> onComplete);

    float progress_ = 0;
    tween::Tween progressTween_;
    tween::Sequence loadingScreenSeq_;
    std::vector<std::string> tempTexts_;
};

} // namespace KV
