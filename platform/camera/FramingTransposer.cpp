/*
 * Makes the tracking offset and the distance known to the registry by name;
 * VirtualCamera::UpdatePose reads both to place the camera.
 */
#include "platform/camera/FramingTransposer.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace camera {

void FramingTransposer::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<FramingTransposer>("FramingTransposer")
        .Field("trackedObjectOffset", &FramingTransposer::trackedObjectOffset_)
        .Field("cameraDistance", &FramingTransposer::cameraDistance_);
}

} // namespace camera
