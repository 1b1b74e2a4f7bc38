#pragma once

#include "platform/engine/ui/Font.h"

namespace Tavelund::Utility {

// The kit asks the engine's font for its name and coverage.
using Font = engine::Font;

} // namespace Tavelund::Utility
