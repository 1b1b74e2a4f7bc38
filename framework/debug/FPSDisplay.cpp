/*
 * Smooths the unscaled frame time in Update and derives the label's text, size and place from it
 * on request.
 */
#include "framework/debug/FPSDisplay.h"

#include <cmath>

#include "base/NumberText.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/ui/Screen.h"

namespace KV {

void FPSDisplay::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<FPSDisplay>("FPSDisplay").Field("deltaTime", &FPSDisplay::deltaTime);
}

void FPSDisplay::Update()
{
    // Moves a tenth of the way to the newest frame time. From 0, steady 20 ms frames give 2 ms,
    // then 3.8 ms, so early readings run fast.
    deltaTime += (engine::Time().UnscaledDeltaTime() - deltaTime) * 0.1f;
}

std::string FPSDisplay::LabelText() const
{
    // Avoids dividing by zero before any time has been measured. A value of 0.02 reads "20.0 ms
    // (50 fps)".
    double fps = deltaTime > 0.0f ? 1.0 / deltaTime : 0.0;
    return base::ToFixed(deltaTime * 1000.0, 1) + " ms (" + base::ToFixed(fps, 0) + " fps)";
}

int FPSDisplay::FontSize() const
{
    return engine::Screen::Height() * 2 / 100;
}

engine::Rect FPSDisplay::LabelRect() const
{
    return { 100.0f, 200.0f, static_cast<float>(engine::Screen::Width()), static_cast<float>(FontSize()) };
}

} // namespace KV
