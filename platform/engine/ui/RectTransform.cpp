/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle, and turns wanted
 * corners, positions or sizes back into those fields. No result is cached: ScreenRect asks
 * ParentRect, which asks the nearest boxed ancestor's ScreenRect, and so on up to the screen.
 */
#include "platform/engine/ui/RectTransform.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/ui/Screen.h"

namespace engine {

void RectTransform::SetOffsetMin(glm::vec2 offset)
{
    // Read before sizeDelta_ changes, because the corner is derived from both fields. With size
    // 100, pivot 0.5 and position 0 it is 50; an offset of -150 then gives size 200 and position
    // -50, and the corner stays at 50.
    glm::vec2 max = OffsetMax();
    sizeDelta_ = max - offset;
    anchoredPosition_ = offset + sizeDelta_ * pivot_;
}

void RectTransform::SetOffsetMax(glm::vec2 offset)
{
    glm::vec2 min = OffsetMin();
    sizeDelta_ = offset - min;
    anchoredPosition_ = min + sizeDelta_ * pivot_;
}

Rect RectTransform::ParentRect() const
{
    // Ancestors without a RectTransform are skipped, so plain grouping objects do not affect
    // layout.
    for (Object* parent = GetObject().Parent(); parent; parent = parent->Parent())
        if (RectTransform* box = parent->GetComponent<RectTransform>()) return box->ScreenRect();
    return Screen::Bounds();
}

Rect RectTransform::LocalRect() const
{
    glm::vec2 size = ParentRect().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return { -pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y };
}

Rect RectTransform::ScreenRect() const
{
    Rect parent = ParentRect();
    glm::vec2 anchorLow = parent.Min() + parent.Size() * anchorMin_;
    glm::vec2 anchorHigh = parent.Min() + parent.Size() * anchorMax_;
    glm::vec2 low = anchorLow + OffsetMin();
    glm::vec2 high = anchorHigh + OffsetMax();
    return { low.x, low.y, high.x - low.x, high.y - low.y };
}

void RectTransform::SetScreenPosition(glm::vec2 point)
{
    Rect parent = ParentRect();
    glm::vec2 anchorLow = parent.Min() + parent.Size() * anchorMin_;
    glm::vec2 anchorHigh = parent.Min() + parent.Size() * anchorMax_;
    // The pivot's screen point is this anchor point plus anchoredPosition_; sizeDelta_ cancels out
    // and stays untouched.
    anchoredPosition_ = point - (anchorLow + (anchorHigh - anchorLow) * pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    int i = static_cast<int>(axis);
    // Stretched anchors already supply this much: 0 to 1 in a 1080 wide parent gives 1080, so a
    // size of 1000 stores -80.
    float anchored = ParentRect().Size()[i] * (anchorMax_[i] - anchorMin_[i]);
    sizeDelta_[i] = size - anchored;
}

void RectTransform::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_);
}

} // namespace engine
