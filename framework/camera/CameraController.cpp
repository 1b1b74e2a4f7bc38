/*
 * Moves toward the target in FixedUpdate and turns only after the move, so the view direction fits
 * the new position.
 */
#include "framework/camera/CameraController.h"

#include <algorithm>

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"

namespace KV {

void CameraController::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<CameraController>("CameraController")
        .Field("target", &CameraController::target)
        .Field("smoothSpeed", &CameraController::smoothSpeed)
        .Field("offset", &CameraController::offset);
}

void CameraController::FixedUpdate()
{
    engine::Transform* followed = target.Get();
    if (!followed) return;
    engine::Transform& transform = GetTransform();
    glm::vec3 position = transform.Position();
    // The share is clamped to stop overshooting: at 0.125 a gap of 8 shrinks to 7, then to 6.125.
    transform.SetPosition(position + (followed->Position() + offset - position) * std::clamp(smoothSpeed, 0.0f, 1.0f));
    transform.LookAt(followed->Position());
}

} // namespace KV
