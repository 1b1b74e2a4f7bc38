/*
 * Registers two interfaces: the service that other code requires, and the platform client behind
 * it.
 */
#include "kit/core/services/IFirebaseRemoteConfigService.h"

#include "kit/core/container/ServiceRegistration.h"
#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Firebase {

void IFirebaseRemoteConfigService::Describe(Utility::TypeRegistry& registry)
{
    DescribeIdentifyingService<IFirebaseRemoteConfigService>(
        registry, "Tavelund.Firebase.IFirebaseRemoteConfigService", "Tavelund.Firebase", true);
}

// FirebaseRemoteConfigWrapper searches for types that inherit from this one, so an implementation
// has to name it as a base when it registers.
void IFirebaseRemoteConfig::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<IFirebaseRemoteConfig>("Tavelund.Firebase.IFirebaseRemoteConfig", "Tavelund.Firebase")
        .Interface();
}

} // namespace Tavelund::Firebase
