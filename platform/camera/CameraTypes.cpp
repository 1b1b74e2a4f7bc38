/*
 * Registers the camera components by calling the Describe of each in turn; a further component
 * needs its own call here to be registered along with them.
 */
#include "platform/camera/CameraTypes.h"

#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraNoise.h"
#include "platform/camera/FramingTransposer.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace camera {

void RegisterTypes(engine::ComponentRegistry& registry)
{
    VirtualCamera::Describe(registry);
    FramingTransposer::Describe(registry);
    CameraNoise::Describe(registry);
    CameraBrain::Describe(registry);
}

} // namespace camera
