#pragma once

#include "base/Random.h"

namespace engine {

// The running engine's seeded random source: two runs with the same seed draw alike.
base::Random& Random();

} // namespace engine
