#pragma once

#include "kit/core/reflection/TypeRegistry.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace Tavelund::CrossPromo {

// The cross-promotion service, its nodes, waterfall sources and click and impression targets.
void RegisterCrossPromoTypes(Utility::TypeRegistry& registry);

// The engine components cross-promotion brings to scenes.
void RegisterCrossPromoComponents(engine::ComponentRegistry& registry);

} // namespace Tavelund::CrossPromo
