/*
 * Picks the live virtual camera in each LateUpdate and copies its pose and field of view to this
 * object.
 */
#include "platform/camera/CameraBrain.h"

#include "platform/camera/VirtualCamera.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/render/Camera.h"

namespace camera {

void CameraBrain::LateUpdate()
{
    VirtualCamera* live = VirtualCamera::Live();
    if (!live) return;
    // Must come before the pose is read, or this object would get the pose from before the
    // targets' latest moves.
    live->UpdatePose();
    engine::Transform& source = live->GetTransform();
    engine::Transform& transform = GetTransform();
    transform.SetPosition(source.Position());
    transform.SetRotation(source.Rotation());
    // Without a Camera on this object only the pose is applied.
    if (engine::Camera* camera = GetComponent<engine::Camera>()) camera->SetFieldOfView(live->FieldOfView());
}

void CameraBrain::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<CameraBrain>("CameraBrain");
}

} // namespace camera
