/*
 * Registers the crash-reporting service interface under its full type name and the Firebase group,
 * through the shared helper for service interfaces.
 */
#include "kit/core/services/IFirebaseCrashlyticsService.h"

#include "kit/core/container/ServiceRegistration.h"
#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Firebase {

void IFirebaseCrashlyticsService::Describe(Utility::TypeRegistry& registry)
{
    DescribeIdentifyingService<IFirebaseCrashlyticsService>(
        registry, "Tavelund.Firebase.IFirebaseCrashlyticsService", "Tavelund.Firebase", true);
}

} // namespace Tavelund::Firebase
