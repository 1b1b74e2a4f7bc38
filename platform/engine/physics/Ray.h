#pragma once

#include <glm/glm.hpp>

namespace engine {

// A half-line; the direction is kept at unit length.
struct Ray {
    Ray() = default;
    Ray(glm::vec3 origin, glm::vec3 direction) : origin(origin), direction(glm::normalize(direction)) { }

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

    glm::vec3 origin { 0.0f };
    glm::vec3 direction { 0.0f, 0.0f, 1.0f };
};

} // namespace engine
