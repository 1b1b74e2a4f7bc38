#pragma once

#include <functional>
#include <vector>

#include "base/Event.h"
#include "framework/panels/FillPanel.h"
#include "game/construction/StepData.h"
#include "game/construction/StepProgress.h"
#include "platform/engine/ui/Slider.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// A progress bar with one icon per shown step: the steps of a floor in a level, the levels of
// a neighbourhood on the menu.
class ChapterProgressBar : public KV::FillPanel {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void SetSteps(const std::vector<const StepData*>& records, bool punchOnStart);
    void SetFill(float fillAmount) override;
    // Animated over one second.
    void SetFill(float from, float to, std::function<void()> onComplete);
    void SetStepsCompleted(int count);

    base::Event<float> OnSetFill;

    engine::Ref<engine::Slider> progressBar;
    bool stepPercentEnd = true;
    std::vector<engine::Ref<StepProgress>> stepsProgresses;

private:
    tween::Tween fillTween;
};

} // namespace Game
