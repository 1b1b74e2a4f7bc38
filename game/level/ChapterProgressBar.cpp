/*
 * Lays out the icons of a stepped bar and moves its fill. SetSteps gives each shown step an icon
 * and a threshold between 0 and 1. Every fill value, whether set at once or by the tween, goes
 * through the one-argument SetFill, which moves the slider, updates the colour and raises
 * OnSetFill.
 */
#include "game/level/ChapterProgressBar.h"

#include "platform/engine/loop/Console.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"
#include "platform/tween/Linked.h"
#include "platform/tween/Tweens.h"

namespace Game {

void ChapterProgressBar::SetSteps(const std::vector<const StepData*>& records, bool punchOnStart)
{
    for (const auto& icon : stepsProgresses)
        if (icon) icon->GetObject().SetActive(false);
    // Drops every listener, not just those of the icons, so anything else that listens has to
    // subscribe after SetSteps.
    OnSetFill.Clear();
    std::vector<const StepData*> shown;
    for (const StepData* record : records)
        if (record && record->showInProgress) shown.push_back(record);
    if (shown.size() > stepsProgresses.size())
        engine::Console::Error("ChapterProgressBar: " + std::to_string(shown.size()) + " shown steps but only " +
                std::to_string(stepsProgresses.size()) + " icons",
            this);
    float share = shown.empty() ? 0.0f : 1.0f / static_cast<float>(shown.size());
    float end = stepPercentEnd ? 1.0f : 0.0f;
    // A null icon still uses up its step, so the icons after it keep their own thresholds.
    for (size_t k = 0; k < shown.size() && k < stepsProgresses.size(); ++k) {
        StepProgress* icon = stepsProgresses[k].Get();
        if (!icon) continue;
        icon->GetObject().SetActive(true);
        icon->SetStepData(shown[k]);
        // With 4 shown steps share is 0.25: the thresholds are 0.25, 0.5, 0.75 and 1 with
        // stepPercentEnd, and 0, 0.25, 0.5 and 0.75 without it.
        icon->RegisterToProgress(*this, share * (static_cast<float>(k) + end));
        if (punchOnStart) icon->PunchIcon();
    }
}

void ChapterProgressBar::SetFill(float fillAmount)
{
    if (progressBar) progressBar->SetValue(fillAmount);
    UpdateColor(fillAmount);
    OnSetFill.Raise(fillAmount);
}

void ChapterProgressBar::SetFill(float from, float to, std::function<void()> onComplete)
{
    fillTween.Kill();
    // Shared by the getter and the setter of the tween, both of which outlive this call.
    auto value = std::make_shared<float>(from);
    fillTween = tween::To<float>([value] { return *value; },
        [this, value](float fill) {
            *value = fill;
            SetFill(fill);
        },
        to, 1.0f);
    tween::LinkTo(fillTween, *this);
    if (onComplete) fillTween.OnComplete(std::move(onComplete));
}

void ChapterProgressBar::SetStepsCompleted(int count)
{
    for (int i = 0; i < count && i < static_cast<int>(stepsProgresses.size()); ++i)
        if (StepProgress* icon = stepsProgresses[static_cast<size_t>(i)].Get()) icon->SetCompleted();
}

void ChapterProgressBar::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<ChapterProgressBar>("ChapterProgressBar")
        .Base<KV::FillPanel>()
        .Field("progressBar", &ChapterProgressBar::progressBar)
        .Field("stepPercentEnd", &ChapterProgressBar::stepPercentEnd)
        .Field("stepsProgresses", &ChapterProgressBar::stepsProgresses);
}

} // namespace Game
