#pragma once

#include "platform/camera/VirtualCamera.h"
#include "platform/engine/objects/Behaviour.h"

namespace KV {

// The root of the running level as the framework sees it: the gameplay's level sets itself as
// the game manager's controller when it initialises, and the framework's camera states, power-ups
// and sale reach the level through it.
class GameController : public engine::Behaviour {
public:
    virtual camera::VirtualCamera* CameraController() const = 0;
};

} // namespace KV
