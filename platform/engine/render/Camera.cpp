/*
 * Projects world points to screen pixels and turns pixels back into world rays, using a
 * perspective built from the vertical field of view and the screen's aspect ratio. Both directions
 * work in camera space, where +z is forward, and read the screen size on each call, so results
 * follow a resize. The object's scale plays no part.
 */
#include "platform/engine/render/Camera.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <cmath>

#include "platform/engine/loop/Engine.h"
#include "platform/engine/ui/Screen.h"

namespace engine {

Camera* Camera::Main()
{
    // With several tagged cameras active, the order of FindAll decides.
    for (Camera* camera : Scenes().FindAll<Camera>())
        if (camera->IsActiveAndEnabled() && camera->GetObject().CompareTag(MainCameraTag)) return camera;
    return nullptr;
}

float Camera::Aspect() const
{
    return Screen::Height() > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()) : 1.0f;
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const
{
    const Transform& transform = GetTransform();
    glm::vec3 local = glm::inverse(transform.Rotation()) * (world - transform.Position());
    float tanHalf = std::tan(glm::radians(fieldOfView_) * 0.5f);
    // Keeps the divisions finite for a point in the camera's own plane; the returned z is still
    // the true 0. Behind the camera the negative depth mirrors x and y.
    float depth = local.z != 0.0f ? local.z : 1e-6f;
    float ndcX = local.x / (depth * tanHalf * Aspect());
    float ndcY = local.y / (depth * tanHalf);
    return { (ndcX + 1.0f) * 0.5f * static_cast<float>(Screen::Width()),
        (ndcY + 1.0f) * 0.5f * static_cast<float>(Screen::Height()), local.z };
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const
{
    float width = static_cast<float>(Screen::Width());
    float height = static_cast<float>(Screen::Height());
    float ndcX = width > 0.0f ? screen.x / width * 2.0f - 1.0f : 0.0f;
    float ndcY = height > 0.0f ? screen.y / height * 2.0f - 1.0f : 0.0f;
    float tanHalf = std::tan(glm::radians(fieldOfView_) * 0.5f);
    // z is 1, so scaling by the near distance puts the origin exactly at that depth: 0.3 gives
    // local z 0.3.
    glm::vec3 local { ndcX * tanHalf * Aspect(), ndcY * tanHalf, 1.0f };
    const Transform& transform = GetTransform();
    glm::vec3 origin = transform.Position() + transform.Rotation() * (local * nearClipPlane_);
    return Ray(origin, transform.Rotation() * local);
}

void Camera::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView_)
        .Field("nearClipPlane", &Camera::nearClipPlane_)
        .Field("farClipPlane", &Camera::farClipPlane_);
}

} // namespace engine
