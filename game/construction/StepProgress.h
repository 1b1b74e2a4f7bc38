/*
 * Declares a bar icon that watches the fill itself once registered, so the bar only has to raise
 * its event. The settings are public for registration, while threshold, tween and connection stay
 * private.
 */
#pragma once

#include <string>

#include "base/Connection.h"
#include "game/construction/StepData.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

class ChapterProgressBar;

// One icon of the chapter bar: it swaps to its completed picture when the fill reaches it.
class StepProgress : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // Approximately needs a fill value that lands on the threshold; one that jumps past it is
    // caught only by Bigger.
    enum class CompareType : int32_t { Approximately = 0, Bigger = 1 };

    void SetStepData(const StepData* data);
    void SetVisible(bool visible);
    void SetCompleted();
    void PunchIcon();
    void RegisterToProgress(ChapterProgressBar& bar, float percent);
    void CheckProgress(float fill);

    float Percent() const { return percent_; }
    // Judged by the picture on show, not by a stored flag.
    bool ShowsCompleted() const;

    CompareType compareType = CompareType::Bigger;
    engine::Ref<engine::Image> lineImage;
    engine::Ref<engine::Image> stepIcon;
    std::string completedIcon;
    float punch = 0.2f;
    float duration = 0.3f;
    int vibrato = 6;

private:
    bool Reached(float fill) const;

    // Not owned; null until SetStepData is called.
    const StepData* data_ = nullptr;
    tween::Tween punchTween_;
    float percent_ = 0.0f;
    base::Connection fillChanged_;
};

} // namespace Game
