#pragma once

#include "platform/engine/loop/Preferences.h"

namespace engine {

// The running engine's preferences.
Preferences& Prefs();

} // namespace engine
