#pragma once

#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund {

// Registers the kit core's types; the registry runs it first, before any other library's.
void RegisterKitCoreTypes(Utility::TypeRegistry& registry);

} // namespace Tavelund
