#include "framework/input/InputManager.h"

#include <stdexcept>

namespace KV {

void InputManager::Initialize()
{
    if (!controlSystem) throw std::logic_error("InputManager: 'controlSystem' is not set");
    controlSystem->Initialize();
    controlSystem->SetInput(true);
}

} // namespace KV
