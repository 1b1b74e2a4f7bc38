#pragma once

#include "platform/engine/objects/Component.h"

namespace Game {

// Marks where a step's path ends.
class StepFinisher : public engine::Component { };

} // namespace Game
