#pragma once

#include <glm/glm.hpp>

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/physics/Ray.h"

namespace engine {

class ComponentRegistry;

enum class DepthTextureMode { None = 0, Depth = 1 };

// A perspective view over the whole screen, looking along its object's forward axis. The main
// camera is the first active and enabled one on an object tagged "MainCamera".
class Camera final : public Behaviour {
public:
    static void Describe(ComponentRegistry& registry);

    static constexpr const char* MainCameraTag = "MainCamera";

    // nullptr when there is none.
    static Camera* Main();

    // Vertical, in degrees.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClipPlane() const { return nearClipPlane_; }
    float FarClipPlane() const { return farClipPlane_; }
    DepthTextureMode GetDepthTextureMode() const { return depthTextureMode_; }
    void SetDepthTextureMode(DepthTextureMode mode) { depthTextureMode_ = mode; }

    // Pixels from the lower-left corner; z is the distance in front of the camera (negative
    // behind it).
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(glm::vec2 screen) const;

private:
    float Aspect() const;

    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    DepthTextureMode depthTextureMode_ = DepthTextureMode::None;
};

} // namespace engine
