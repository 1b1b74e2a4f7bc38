#pragma once

#include <glm/glm.hpp>

#include "platform/engine/objects/Component.h"
#include "platform/engine/ui/Rect.h"

namespace engine {

class ComponentRegistry;

// A UI object's box, laid out inside its parent's box (the screen for the topmost one): the
// anchors pick a part of the parent box, the size delta and anchored position place the box
// relative to it, around the pivot. Position and rotation of the Transform play no part.
class RectTransform final : public Component {
public:
    static void Describe(ComponentRegistry& registry);

    enum class Axis { Horizontal = 0, Vertical = 1 };

    glm::vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(glm::vec2 anchor) { anchorMin_ = anchor; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(glm::vec2 anchor) { anchorMax_ = anchor; }
    glm::vec2 Pivot() const { return pivot_; }
    void SetPivot(glm::vec2 pivot) { pivot_ = pivot; }
    glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(glm::vec2 position) { anchoredPosition_ = position; }
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 size) { sizeDelta_ = size; }

    // The lower-left and upper-right corners relative to their anchors.
    glm::vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    glm::vec2 OffsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }
    void SetOffsetMin(glm::vec2 offset);
    void SetOffsetMax(glm::vec2 offset);

    // The box relative to the pivot point (x and y are the negative pivot share of the size).
    Rect LocalRect() const;
    // The box on the screen, in pixels.
    Rect ScreenRect() const;
    // Moves the box so that its pivot lies on `point` of the screen, in pixels.
    void SetScreenPosition(glm::vec2 point);
    // Makes the box `size` long along `axis` without moving the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

private:
    Rect ParentRect() const;

    glm::vec2 anchorMin_ { 0.5f };
    glm::vec2 anchorMax_ { 0.5f };
    glm::vec2 pivot_ { 0.5f };
    glm::vec2 anchoredPosition_ { 0.0f };
    glm::vec2 sizeDelta_ { 100.0f };
};

} // namespace engine
