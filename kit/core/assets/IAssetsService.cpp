/*
 * Registers the service interface in the type registry with its core-service base, the
 * configuration path that goes with its service type, and the concrete type name paired with that
 * path.
 */
#include "kit/core/assets/IAssetsService.h"

#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Assets {

void IAssetsService::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<IAssetsService>("Tavelund.Assets.IAssetsService", "Tavelund.Assets")
        .Interface()
        .Base<ICoreService>()
        .Attribute(Initialization::ServiceTypeKeyAttribute {
            "servicesFacade/servicesConfig/assetsServiceType", "Tavelund.Assets.AssetsService" })
        .Attribute(Initialization::ServiceInitializationConfigurationAttribute { true });
}

} // namespace Tavelund::Assets
