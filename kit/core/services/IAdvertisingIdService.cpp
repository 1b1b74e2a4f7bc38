/*
 * Registers the advertising-identifier service interface under its full type name, through the
 * helper that the other service interfaces use as well.
 */
#include "kit/core/services/IAdvertisingIdService.h"

#include "kit/core/container/ServiceRegistration.h"
#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::AdvertisingId {

void IAdvertisingIdService::Describe(Utility::TypeRegistry& registry)
{
    DescribeIdentifyingService<IAdvertisingIdService>(
        registry, "Tavelund.AdvertisingId.IAdvertisingIdService", "Tavelund.AdvertisingId", false);
}

} // namespace Tavelund::AdvertisingId
