#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// A camera that chases one of its anchors (one per camera mode) with critically damped
// smoothing, looks at its target, optionally rolling with another transform, and shakes while
// `shakeDuration` lasts (half a second from the start unless the data says 0).
class ChaseCam : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void DisableRotation();
    void EnableRotation();
    void Finish();
    void Shake();
    // Taken only for an existing anchor.
    void SetCameraMode(int mode);

    int CameraMode() const { return cameraMode; }

    engine::Ref<engine::Transform> lookAt;
    std::vector<engine::Ref<engine::Transform>> moveTo;
    engine::Ref<engine::Transform> rollTo;
    float chaseTime = 0.5f;
    float shakeDuration = 0.5f;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1.0f;

protected:
    void Awake() override { chaseTimeReserve = chaseTime; }
    void LateUpdate() override;

private:
    engine::Transform* Anchor() const;
    // The anchor's position in the camera's own space; the origin without an anchor.
    glm::vec3 AnchorInCameraSpace() const;

    glm::vec3 shakeMoveTo { 0.0f };
    glm::vec3 mVelocity { 0.0f };
    glm::vec3 mRollVelocity { 0.0f };
    int cameraMode = 0;
    float chaseTimeReserve = 0.5f;
};

} // namespace KV
