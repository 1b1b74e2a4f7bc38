#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/AnimationCurve.h"
#include "platform/rx/Disposable.h"

namespace engine {
class ComponentRegistry;
}

namespace KV::Utility {

// Swings the local rotation between two Euler poses along a curve, `speed` cycles a second.
class RotateAnimation : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    float speed = 1.0f;
    float offset = 0.0f;
    glm::vec3 from { 0.0f };
    glm::vec3 to { 0.0f };
    engine::AnimationCurve ease;

protected:
    void OnEnable() override;

private:
    rx::Disposable updater;
};

} // namespace KV::Utility
