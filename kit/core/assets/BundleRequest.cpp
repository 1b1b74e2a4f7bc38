/*
 * Registers the bundle request type with the type registry by name, with AssetRequest as its base.
 */
#include "kit/core/assets/BundleRequest.h"

#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Assets {

void BundleRequest::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<BundleRequest>("Tavelund.Assets.BundleRequest", "Tavelund.Assets").Base<AssetRequest>();
}

} // namespace Tavelund::Assets
