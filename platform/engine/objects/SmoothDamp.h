#pragma once

#include <limits>

#include <glm/vec3.hpp>

namespace engine {

// Critically damped smoothing of `current` towards `target`: it arrives in about `smoothTime`
// seconds without overshooting, its speed kept in `velocity` between calls and capped at
// `maxSpeed` units per second.
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
    float maxSpeed = std::numeric_limits<float>::infinity(), float deltaTime = 0.0f);

} // namespace engine
