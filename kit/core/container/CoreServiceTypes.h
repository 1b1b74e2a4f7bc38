#pragma once

#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund {

// The service contracts, the container's own types and the kit's inert services. Services of
// the kit derive from these, so this runs before they are registered. Running it twice is harmless.
void RegisterCoreServiceTypes(Utility::TypeRegistry& registry);

} // namespace Tavelund
