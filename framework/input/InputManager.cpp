/*
 * Starts the scene's single touch control and registers the field that holds it.
 */
#include "framework/input/InputManager.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <stdexcept>

namespace KV {

void InputManager::Initialize()
{
    if (!controlSystem) throw std::logic_error("InputManager: 'controlSystem' is not set");
    controlSystem->Initialize();
    // Must follow Initialize: Joystick and SwerveInput fetch there the image whose raycast target
    // SetInput switches.
    controlSystem->SetInput(true);
}

void InputManager::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<InputManager>("InputManager").Field("controlSystem", &InputManager::controlSystem);
}

} // namespace KV
