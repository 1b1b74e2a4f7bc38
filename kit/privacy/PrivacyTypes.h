#pragma once

#include "kit/core/reflection/TypeRegistry.h"

namespace engine {
class ComponentRegistry;
}

namespace Tavelund::Privacy {

// The consent service, its stores and views; services it starts after are named only when
// registered before it.
void RegisterPrivacyTypes(Utility::TypeRegistry& registry);
// The engine components of the privacy views; the popup adds them to the running engine when
// it first needs them.
void RegisterPrivacyComponents(engine::ComponentRegistry& registry);

} // namespace Tavelund::Privacy
