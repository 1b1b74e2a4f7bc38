#pragma once

#include "platform/tween/PathTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweeners.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace tween {

// The value factories every target-specific tween is built on. Start values are read when
// the tween starts (after its delay); a path starts where the value is when it is made.

template<class T>
Tween To(std::type_identity_t<Getter<T>> getter, std::type_identity_t<Setter<T>> setter, T end, float duration)
{
    return Start(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end), duration);
}

template<class T>
Tween Punch(std::type_identity_t<Getter<T>> getter, std::type_identity_t<Setter<T>> setter, glm::vec3 punch,
    float duration, int vibrato, float elasticity)
{
    return Start(
        std::make_shared<PunchTween<T>>(std::move(getter), std::move(setter), punch, vibrato, elasticity), duration);
}

Tween Jump(Getter<glm::vec3> getter, Setter<glm::vec3> setter, glm::vec3 end, float power, int count, float duration);

Tween PathTo(Getter<glm::vec3> getter, Setter<glm::vec3> setter, std::vector<glm::vec3> points, float duration,
    PathOptions options = {});

} // namespace tween
