/*
 * Turns frame times into a displayed rate. Update gathers one sample per frame into accum_ and
 * frames_ while timeleft_ runs down; Measure then averages the batch, moves the two smoothed
 * figures toward the result, writes the caption and rearms all three counters. Without a text
 * found in Start, the figures are still kept but not shown.
 */
#include "framework/utility/FPSDisplay.h"

#include <algorithm>
#include <cmath>

#include "base/NumberText.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"

namespace KV::Utility {

void FPSDisplay::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<FPSDisplay>("KV.Utility.FPSDisplay")
        .Field("updateInterval", &FPSDisplay::updateInterval)
        .Field("showMedian", &FPSDisplay::showMedian)
        .Field("medianLearnrate", &FPSDisplay::medianLearnrate);
}

std::string FPSDisplay::Caption(float fps)
{
    double ms = fps != 0.0f ? 1000.0 / fps : 0.0;
    return base::ToFixed(fps, 2) + " FPS (" + base::ToFixed(ms, 1) + " ms)";
}

void FPSDisplay::ResetMedianAndAverage()
{
    median_ = 0.0f;
    average_ = 0.0f;
}

void FPSDisplay::Start()
{
    uguiText_ = GetObject().GetComponent<engine::Text>();
    timeleft_ = updateInterval;
}

void FPSDisplay::Update()
{
    float frameTime = engine::Time().DeltaTime();
    timeleft_ -= frameTime;
    // A frame of no time (paused, or the very first) has no rate to add.
    if (frameTime > 0.0f) {
        // Multiplying by the time scale cancels it out of a scaled delta: at scale 0.5, a delta of
        // 1/120 s gives 0.5 * 120 = 60.
        accum_ += engine::Time().TimeScale() / frameTime;
        ++frames_;
    }
    if (timeleft_ <= 0.0f) Measure();
}

void FPSDisplay::Measure()
{
    if (frames_ > 0) {
        currentFPS_ = accum_ / static_cast<float>(frames_);
        average_ += (std::abs(currentFPS_) - average_) * 0.1f;
        // The cap at the remaining distance keeps the estimate from overshooting. From zero with a
        // rate of 60, the average becomes 6 and the step 6 * 0.05 = 0.3.
        float step = std::min(average_ * medianLearnrate, std::abs(currentFPS_ - median_));
        median_ += currentFPS_ >= median_ ? step : -step;
        if (uguiText_) uguiText_->SetText(Caption(showMedian ? median_ : currentFPS_));
    }
    accum_ = 0.0f;
    frames_ = 0;
    timeleft_ = updateInterval;
}

} // namespace KV::Utility
