#pragma once

#include "platform/engine/Component.h"

namespace Game {

// Marks where a step's path ends.
class StepFinisher : public engine::Component {};

} // namespace Game
