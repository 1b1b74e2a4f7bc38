#pragma once

#include <glm/glm.hpp>

#include "platform/engine/objects/Behaviour.h"

namespace engine {

class ComponentRegistry;
class RectTransform;

// Something the UI draws in its object's box: a colour, and whether touches stop at it.
class Graphic : public Behaviour {
public:
    static void Describe(ComponentRegistry& registry);

    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // Active, enabled, a raycast target, with a box, and no canvas group above refuses touches.
    bool TakesRaycasts() const;
    RectTransform* Box() const;

private:
    glm::vec4 color_ { 1.0f };
    bool raycastTarget_ = true;
};

} // namespace engine
