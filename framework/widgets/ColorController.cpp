/*
 * Walks a shuffled palette for two uses at once. Each BlockColor call advances `time`, returns a
 * block blend and recomputes the background targets from the same `time`; Update eases the shown
 * background toward those targets and passes it to the material. The background pair moves on when
 * a block blend completes, when the five-second routine fires, or when the shown bottom colour
 * arrives. Awake has to load the colours before Reset, which indexes the list directly.
 */
#include "framework/widgets/ColorController.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/engine/loop/Console.h"
#include "platform/engine/loop/EngineRandom.h"
#include "platform/engine/loop/Routine.h"
#include "platform/engine/loop/Time.h"
#include "platform/engine/objects/Object.h"

namespace KV::Utility {
namespace {

glm::vec4 Blend(glm::vec4 a, glm::vec4 b, float t)
{
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

} // namespace

void ColorController::Awake()
{
    // This copies the palette's list, so Shuffle reorders the controller's own entries and leaves
    // the asset alone.
    if (colorPalette) colors = colorPalette->colors;
    if (colors.empty()) {
        engine::Console::Error("ColorController: the palette has no colours", this);
        return;
    }
    Reset();
    StartRoutine(Cycle());
}

engine::Routine ColorController::Cycle()
{
    while (true) {
        co_await engine::WaitSeconds(5.0);
        nextColor();
    }
}

int ColorController::Next(int index) const
{
    // Wraps at the end; with a single colour, it gives 0 again.
    return index + 1 >= static_cast<int>(colors.size()) ? 0 : index + 1;
}

void ColorController::Reset()
{
    Shuffle();
    // One step below zero, so the first BlockColor call lands on 0 and returns the first entry's
    // colour unmixed.
    time = -delta;
    // Runs before the indices are rewound. On a fresh component with two or more colours, the
    // targets are left at entry 1 while the shown colours start from entry 0.
    nextColor();
    blockIndexFrom = 0;
    blockIndexTo = Next(0);
    bgIndexFrom = 0;
    bgIndexTo = Next(0);
    bgTopColor = At(0).TopColor;
    bgBottomColor = At(0).BottomColor;
}

// Unlike the list shuffle, no entry stays in place: the draw for i leaves i out.
void ColorController::Shuffle()
{
    // Starts at the last entry and stops at 1, because the draw needs an earlier entry to pick;
    // lists of zero or one stay as they are.
    for (int i = static_cast<int>(colors.size()) - 1; i >= 1; --i)
        std::swap(colors[static_cast<size_t>(i)], colors[static_cast<size_t>(engine::Random().NextInt(0, i))]);
}

void ColorController::BackgroundTargets()
{
    topBGTo = Blend(At(bgIndexFrom).TopColor, At(bgIndexTo).TopColor, time);
    bottomBGTo = Blend(At(bgIndexFrom).BottomColor, At(bgIndexTo).BottomColor, time);
}

void ColorController::nextColor()
{
    if (colors.empty()) return;
    bgIndexFrom = Next(bgIndexFrom);
    // Derived from the index just advanced, which keeps the pair adjacent.
    bgIndexTo = Next(bgIndexFrom);
    BackgroundTargets();
}

glm::vec4 ColorController::BlockColor()
{
    time += delta;
    // With delta 0.25, the calls see 0, 0.25, 0.5, 0.75, 1 and then 0 of the next pair. That pair
    // starts at the entry just reached, so the colour doesn't jump.
    if (time > 1.0f) {
        time = 0.0f;
        blockIndexFrom = Next(blockIndexFrom);
        blockIndexTo = Next(blockIndexTo);
        bgIndexFrom = Next(bgIndexFrom);
        bgIndexTo = Next(bgIndexTo);
    }
    BackgroundTargets();
    return Blend(At(blockIndexFrom).blockColor, At(blockIndexTo).blockColor, time);
}

void ColorController::Update()
{
    if (colors.empty()) return;
    // The clamp makes a long frame land on the target instead of passing it.
    float step = std::clamp(engine::Time().DeltaTime() * bgTransitionSpeed, 0.0f, 1.0f);
    bgTopColor += (topBGTo - bgTopColor) * step;
    bgBottomColor += (bottomBGTo - bgBottomColor) * step;
    glm::vec4 gap = bgBottomColor - bottomBGTo;
    // The gap is a squared length, so the threshold means a distance of 0.00001; easing only nears
    // its target, hence no test for equality.
    if (glm::dot(gap, gap) < 1e-10f) nextColor();
    if (backgroundMat) {
        backgroundMat->SetColor("_TopColor", bgTopColor);
        backgroundMat->SetColor("_BottomColor", bgBottomColor);
    }
}

void ColorController::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<ColorController>("ColorController")
        .Field("colorPalette", &ColorController::colorPalette)
        .Field("delta", &ColorController::delta)
        .Field("backgroundMat", &ColorController::backgroundMat)
        .Field("bgTransitionSpeed", &ColorController::bgTransitionSpeed);
}

} // namespace KV::Utility
