#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "platform/camera/VirtualCamera.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace KV {

// A framing of the active camera (offset, rotation, distance) blended to over `duration`.
struct FramingPresetData {
    void BlendTo(camera::VirtualCamera& camera);
    void StopBlending();

    std::string name;
    glm::vec3 offset { 0.0f };
    glm::vec3 rotation { 0.0f };
    float distance = 10.0f;
    float duration = 0.5f;
    tween::Ease ease = tween::Ease::OutQuad;
    tween::Sequence sequence;
};

} // namespace KV
