#pragma once

#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::CrossPromo {

// The cross-promotion service, its nodes, waterfall sources and click and impression targets.
void RegisterCrossPromoTypes(Utility::TypeRegistry& registry);

} // namespace Tavelund::CrossPromo
