#pragma once

#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund {

// The application-metadata, advertising-identifier, analytics, remote-configuration and
// crash-report services with their platform implementations and nodes, and the consent
// service's interface. Registers the container's own types first; running it twice is harmless.
void RegisterKitServiceTypes(Utility::TypeRegistry& registry);

} // namespace Tavelund
