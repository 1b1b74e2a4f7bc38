/*
 * Builds the jump and path tweens and hands each to Start with its duration.
 */
#include "platform/tween/Tweens.h"

namespace tween {

Tween Jump(Getter<glm::vec3> getter, Setter<glm::vec3> setter, glm::vec3 end, float power, int count, float duration)
{
    return Start(std::make_shared<JumpTween>(std::move(getter), std::move(setter), end, power, count), duration);
}

Tween PathTo(Getter<glm::vec3> getter, Setter<glm::vec3> setter, std::vector<glm::vec3> points, float duration,
    PathOptions options)
{
    points.insert(points.begin(), getter());
    spline::Path path(std::move(points), options.type, options.resolution);
    float seconds = duration;
    // With speedBased, duration is a speed: a path 10 long at 2 takes 5 seconds, and a speed of
    // zero or less gives 0 seconds.
    if (options.speedBased) seconds = duration > 0.0f ? static_cast<float>(path.Length() / duration) : 0.0f;
    return Start(std::make_shared<PathTween>(std::move(path), std::move(setter)), seconds);
}

} // namespace tween
