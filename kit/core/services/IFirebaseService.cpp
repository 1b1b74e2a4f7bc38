/*
 * Registers the analytics service interface and the platform interface that FirebaseWrapper
 * searches by.
 */
#include "kit/core/services/IFirebaseService.h"

#include "kit/core/container/ServiceRegistration.h"
#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Firebase {

// FirebaseRemoteConfigService requires this service by the name given here, as plain text that the
// compiler cannot check.
void IFirebaseService::Describe(Utility::TypeRegistry& registry)
{
    DescribeIdentifyingService<IFirebaseService>(
        registry, "Tavelund.Firebase.IFirebaseService", "Tavelund.Firebase", true);
}

void IFirebase::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<IFirebase>("Tavelund.Firebase.IFirebase", "Tavelund.Firebase").Interface();
}

} // namespace Tavelund::Firebase
