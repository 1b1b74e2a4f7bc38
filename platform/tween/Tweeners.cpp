/*
 * Turns a tween's progress into rotations, punch swings and hop heights; the functions keep no
 * state.
 */
#include "platform/tween/Tweeners.h"

#include <glm/ext/quaternion_exponential.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tween {

glm::quat Interpolate(const glm::quat& a, const glm::quat& b, float t)
{
    // q and -q are the same rotation, so a negative dot product flips b to get the shorter arc.
    glm::quat to = glm::dot(a, b) < 0.0f ? -b : b;
    if (t >= 0.0f && t <= 1.0f) return glm::slerp(a, to, t);
    // Beyond the ends slerp is undefined; an overshoot keeps turning along the same arc.
    return glm::normalize(a * glm::pow(glm::inverse(a) * to, t));
}

float PunchWave(float progress, int vibrato, float elasticity)
{
    float t = std::clamp(progress, 0.0f, 1.0f);
    float swing = std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(std::max(vibrato, 1)) * t);
    if (swing < 0.0f) swing *= std::clamp(elasticity, 0.0f, 1.0f);
    // With vibrato 2 and progress 0.125 the sine is 1, and the fade leaves 0.875.
    return swing * (1.0f - t);
}

glm::quat ApplyPunch(const glm::quat& start, const glm::vec3& offsetDegrees)
{
    return start * glm::quat(glm::radians(offsetDegrees));
}

float JumpHeight(float progress, float power, int count)
{
    if (count < 1 || progress <= 0.0f || progress >= 1.0f) return 0.0f;
    float hops = progress * static_cast<float>(count);
    // With count 2 and progress 0.25, f is 0.5 and the height is the full power.
    float f = hops - std::floor(hops);
    return power * 4.0f * f * (1.0f - f);
}

} // namespace tween
