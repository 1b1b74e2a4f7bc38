#pragma once

#include "kit/core/reflection/TypeRegistry.h"

namespace Pellora::LM {

// The kit services of the ads SDK: the social SDK service and its configuration node.
void RegisterAdsTypes(Tavelund::Utility::TypeRegistry& registry);

} // namespace Pellora::LM
