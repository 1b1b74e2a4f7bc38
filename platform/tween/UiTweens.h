#pragma once

#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tween.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace tween {

// Tweens of UI widgets. Each dies silently with its widget.
Tween Fade(engine::CanvasGroup& group, float alpha, float duration);
Tween Fill(engine::Image& image, float amount, float duration);
Tween Colour(engine::Graphic& graphic, glm::vec4 colour, float duration);
Tween AnchorPosition(engine::RectTransform& rect, glm::vec2 position, float duration);

} // namespace tween
