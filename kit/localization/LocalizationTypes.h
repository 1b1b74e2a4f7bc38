#pragma once

#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Localization {

// The localisation service and its configuration node; the services it starts after are named
// only when registered before it.
void RegisterLocalizationTypes(Utility::TypeRegistry& registry);

} // namespace Tavelund::Localization
