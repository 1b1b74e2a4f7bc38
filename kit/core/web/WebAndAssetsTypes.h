#pragma once

#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund {

// The assets service with its interface, configuration records and request types. Registers
// the container's own types first; running it twice is harmless.
void RegisterWebAndAssetsTypes(Utility::TypeRegistry& registry);

} // namespace Tavelund
