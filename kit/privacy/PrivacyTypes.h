#pragma once

#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Privacy {

// The consent service, its stores and views; services it starts after are named only when
// registered before it.
void RegisterPrivacyTypes(Utility::TypeRegistry& registry);

} // namespace Tavelund::Privacy
