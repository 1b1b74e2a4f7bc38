#pragma once

#include <glm/glm.hpp>

#include "platform/camera/CameraTypes.h"
#include "platform/engine/objects/Component.h"

namespace camera {

// How a virtual camera frames its follow target: the point it tracks (the target plus the
// offset) stays straight ahead at the camera distance.
class FramingTransposer final : public engine::Component {
public:
    static void Describe(engine::ComponentRegistry& registry);

    glm::vec3 TrackedObjectOffset() const { return trackedObjectOffset_; }
    void SetTrackedObjectOffset(glm::vec3 offset) { trackedObjectOffset_ = offset; }
    float CameraDistance() const { return cameraDistance_; }
    void SetCameraDistance(float distance) { cameraDistance_ = distance; }

private:
    glm::vec3 trackedObjectOffset_ { 0.0f };
    float cameraDistance_ = 10.0f;
};

} // namespace camera
