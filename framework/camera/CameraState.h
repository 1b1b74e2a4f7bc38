#pragma once

#include <string>
#include <vector>

#include "framework/events/EventTypes.h"
#include "platform/camera/VirtualCamera.h"

namespace KV {

class CameraMaster;

// One virtual camera of the rig and the bus events that make it the active one.
struct CameraState {
    // Arms the switch for the level; a name that is no camera state is logged and skipped.
    void Initialize(CameraMaster& rig);

    std::string name;
    engine::Ref<camera::VirtualCamera> camera;
    bool registerToEvent = false;
    std::vector<EventTypes> targetEvents;
};

} // namespace KV
