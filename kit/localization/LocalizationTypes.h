#pragma once

#include "kit/core/reflection/TypeRegistry.h"

namespace engine {
class ComponentRegistry;
}

namespace Tavelund::Localization {

// The localisation service and its configuration node; the services it starts after are named
// only when registered before it.
void RegisterLocalizationTypes(Utility::TypeRegistry& registry);

// The localised text records scene and asset data may carry; running it twice is harmless.
void RegisterLocalizationComponents(engine::ComponentRegistry& registry);

} // namespace Tavelund::Localization
