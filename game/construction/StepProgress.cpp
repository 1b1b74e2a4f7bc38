/*
 * Runs one icon of the progress bar from its first picture to its completed one. SetStepData
 * chooses the picture and visibility, and RegisterToProgress stores a threshold and connects to
 * the bar's fill event. Each fill value then passes through CheckProgress until the threshold is
 * reached, when the icon is swapped and punched and the connection dropped.
 */
#include "game/construction/StepProgress.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <algorithm>
#include <cmath>
#include <limits>

#include "game/level/ChapterProgressBar.h"
#include "platform/tween/TransformTweens.h"

namespace Game {

namespace {

bool Approximately(float a, float b)
{
    // The tolerance grows with the larger value, about 5e-7 around 0.5. For two zeros that part is
    // 0 and the strict comparison would fail, so a tiny floor keeps it positive.
    float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

} // namespace

void StepProgress::SetVisible(bool visible)
{
    if (lineImage) lineImage->SetEnabled(visible);
    if (stepIcon) stepIcon->SetEnabled(visible);
}

void StepProgress::SetStepData(const StepData* data)
{
    // Kept as a bare pointer and read again in SetCompleted, so the data must stay alive until it
    // is replaced.
    data_ = data;
    if (data && data->hideProgressIcon) {
        SetVisible(false);
        return;
    }
    if (stepIcon && data) stepIcon->SetSprite(data->stepIcon);
    SetVisible(true);
}

void StepProgress::SetCompleted()
{
    // A step with a hidden icon gets neither the swap nor the punch.
    if (data_ && data_->hideProgressIcon) return;
    if (stepIcon) stepIcon->SetSprite(completedIcon);
    PunchIcon();
}

bool StepProgress::ShowsCompleted() const
{
    return stepIcon && stepIcon->Sprite() == completedIcon;
}

void StepProgress::PunchIcon()
{
    // Ends a punch still running, so two never drive the icon's scale together.
    punchTween_.Kill();
    if (stepIcon) punchTween_ = tween::PunchScale(stepIcon->GetTransform(), glm::vec3(punch), duration, vibrato, 1.0f);
}

void StepProgress::RegisterToProgress(ChapterProgressBar& bar, float percent)
{
    // Set before connecting, so the first fill received is compared with the new threshold.
    percent_ = percent;
    fillChanged_ = bar.OnSetFill.Connect(base::Event<float>::Handler::Bind<&StepProgress::CheckProgress>(this));
}

bool StepProgress::Reached(float fill) const
{
    // Bigger is strict: a threshold of 0.5 is not reached at a fill of 0.5, only above it.
    return compareType == CompareType::Bigger ? percent_ < fill : Approximately(percent_, fill);
}

void StepProgress::CheckProgress(float fill)
{
    if (!Reached(fill)) return;
    SetCompleted();
    // Disconnected after the first hit, so later fills do not punch the icon again.
    fillChanged_.Disconnect();
}

void StepProgress::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<StepProgress>("StepProgress")
        .Field("compareType", &StepProgress::compareType)
        .Field("lineImage", &StepProgress::lineImage)
        .Field("stepIcon", &StepProgress::stepIcon)
        .Field("completedIcon", &StepProgress::completedIcon)
        .Field("punch", &StepProgress::punch)
        .Field("duration", &StepProgress::duration)
        .Field("vibrato", &StepProgress::vibrato);
}

} // namespace Game
