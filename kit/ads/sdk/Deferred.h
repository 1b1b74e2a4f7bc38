#pragma once

#include "platform/engine/loop/Routine.h"

#include <functional>

namespace Pellora::LM {

// Routines for a behaviour to start: `call` after that many seconds of real time (which runs
// on at time scale 0), or at the end of the current frame.
engine::Routine AfterRealSeconds(double seconds, std::function<void()> call);
engine::Routine AtEndOfFrame(std::function<void()> call);

} // namespace Pellora::LM
