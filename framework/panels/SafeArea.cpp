/*
 * Runs once at start: takes the upper-right corner of the safe area in pixels, corrects it for a
 * cut-out, and sets it as the rectangle's upper anchor in fractions of the screen size.
 */
#include "framework/panels/SafeArea.h"

#include <cmath>

#include "platform/engine/loop/Console.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/ui/Screen.h"

namespace KV {

void SafeArea::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<SafeArea>("SafeArea").Field("offset", &SafeArea::offset);
}

void SafeArea::Start()
{
    rect_ = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    if (!rect_) {
        engine::Console::Error("SafeArea: the object has no RectTransform", this);
        return;
    }
    safeArea_ = engine::Screen::SafeArea();
    auto screenHeight = static_cast<float>(engine::Screen::Height());
    float top = safeArea_.y + safeArea_.height;
    maxAnchor_ = safeArea_.Max();
    // On a screen 2400 high, a safe top of 2300 leaves a gap of 100, so offset is added; a top of
    // 2395 is within the tolerance and stays. The sum is in pixels and must come before the
    // division.
    if (std::abs(top - screenHeight) > CutOutTolerance && top < screenHeight) maxAnchor_.y += offset;
    maxAnchor_ /= glm::vec2(static_cast<float>(engine::Screen::Width()), screenHeight);
    rect_->SetAnchorMax(maxAnchor_);
}

} // namespace KV
