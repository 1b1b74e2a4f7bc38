#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Behaviour.h"
#include "platform/rx/Disposable.h"

namespace KV::Utility {

// Swings the local rotation between two Euler poses along a curve, `speed` cycles a second.
class RotateAnimation : public engine::Behaviour {
public:
    float speed = 1.0f;
    float offset = 0.0f;
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    engine::AnimationCurve ease;

protected:
    void OnEnable() override;

private:
    rx::Disposable updater;
};

} // namespace KV::Utility
