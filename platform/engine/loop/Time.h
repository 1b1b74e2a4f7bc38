#pragma once

#include "platform/engine/loop/Clock.h"

namespace engine {

// The running engine's clocks.
Clock& Time();

} // namespace engine
