/*
 * Copies the main camera's rotation onto this object in every LateUpdate, so the two stay
 * parallel. The camera is looked up in OnEnable only, so a different main camera is picked up at
 * the next enable. Without one, the rotation is left alone.
 */
#include "framework/camera/CameraConstraint.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"

namespace KV {

void CameraConstraint::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<CameraConstraint>("CameraConstraint")
        .Field("registerCameraToCanvas", &CameraConstraint::registerCameraToCanvas);
}

void CameraConstraint::OnEnable()
{
    engine::Camera* main = engine::Camera::Main();
    camera = engine::Ref<engine::Transform>(main ? &main->GetTransform() : nullptr);
    if (!main || !registerCameraToCanvas) return;
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetWorldCamera(main);
}

void CameraConstraint::LateUpdate()
{
    if (engine::Transform* followed = camera.Get()) GetTransform().SetRotation(followed->Rotation());
}

} // namespace KV
