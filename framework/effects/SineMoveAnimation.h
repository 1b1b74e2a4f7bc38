#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/AnimationCurve.h"
#include "platform/rx/Disposable.h"

namespace engine {
class ComponentRegistry;
}

namespace KV::Utility {

// Moves back and forth between two local positions along a curve. Starts once, with the first
// start; a later enable does not resume it.
class SineMoveAnimation : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    float speed = 1.0f;
    glm::vec3 startPos { 0.0f };
    glm::vec3 endPos { 0.0f };
    engine::AnimationCurve ease;

protected:
    void Start() override;

private:
    rx::Disposable updater;
};

} // namespace KV::Utility
