#include "platform/camera/CameraTypes.h"

#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraNoise.h"
#include "platform/camera/FramingTransposer.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace camera {

void RegisterTypes(engine::ComponentRegistry& registry)
{
    registry.AddComponent<VirtualCamera>("VirtualCamera")
        .Field("priority", &VirtualCamera::priority_)
        .Field("follow", &VirtualCamera::follow_)
        .Field("lookAt", &VirtualCamera::lookAt_)
        .Field("fieldOfView", &VirtualCamera::fieldOfView_);
    registry.AddComponent<FramingTransposer>("FramingTransposer")
        .Field("trackedObjectOffset", &FramingTransposer::trackedObjectOffset_)
        .Field("cameraDistance", &FramingTransposer::cameraDistance_);
    registry.AddComponent<CameraNoise>("CameraNoise")
        .Field("amplitudeGain", &CameraNoise::amplitudeGain_)
        .Field("frequencyGain", &CameraNoise::frequencyGain_);
    registry.AddComponent<CameraBrain>("CameraBrain");
}

} // namespace camera
