#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle from its lower-left corner, in pixels or in any 2D unit.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 Min() const { return { x, y }; }
    glm::vec2 Max() const { return { x + width, y + height }; }
    glm::vec2 Position() const { return { x, y }; }
    glm::vec2 Size() const { return { width, height }; }
    glm::vec2 Center() const { return { x + width * 0.5f, y + height * 0.5f }; }
    // Edges included.
    bool Contains(glm::vec2 point) const
    {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    bool operator==(const Rect&) const = default;
};

} // namespace engine
