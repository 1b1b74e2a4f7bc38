/*
 * Makes tweens for UI widgets by pairing a widget's getter and setter and passing both to Property
 * with the end value and the duration. The functions hold no logic of their own and differ just in
 * the widget, the member pair and the value type.
 */
#include "platform/tween/UiTweens.h"

#include "platform/tween/Linked.h"

namespace tween {

Tween Fade(engine::CanvasGroup& group, float alpha, float duration)
{
    return Property<float>(group, &engine::CanvasGroup::Alpha, &engine::CanvasGroup::SetAlpha, alpha, duration);
}

Tween Fill(engine::Image& image, float amount, float duration)
{
    return Property<float>(image, &engine::Image::FillAmount, &engine::Image::SetFillAmount, amount, duration);
}

Tween Colour(engine::Graphic& graphic, glm::vec4 colour, float duration)
{
    return Property<glm::vec4>(graphic, &engine::Graphic::Color, &engine::Graphic::SetColor, colour, duration);
}

Tween AnchorPosition(engine::RectTransform& rect, glm::vec2 position, float duration)
{
    return Property<glm::vec2>(rect, &engine::RectTransform::AnchoredPosition,
        &engine::RectTransform::SetAnchoredPosition, position, duration);
}

} // namespace tween
