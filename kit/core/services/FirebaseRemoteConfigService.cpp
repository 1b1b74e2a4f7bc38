/*
 * Registers the remote-configuration service with its two bases and its dependency on the
 * analytics service.
 */
#include "kit/core/services/FirebaseRemoteConfigService.h"

#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Firebase {

void FirebaseRemoteConfigService::Describe(Utility::TypeRegistry& registry)
{
    // The required name must equal the one IFirebaseService registers itself under; change both
    // together.
    registry.Register<FirebaseRemoteConfigService>("Tavelund.Firebase.FirebaseRemoteConfigService", "Tavelund.Firebase")
        .Base<CoreService>()
        .Base<IFirebaseRemoteConfigService>()
        .Attribute(Initialization::RequiredServicesAttribute { { "Tavelund.Firebase.IFirebaseService" } });
}

} // namespace Tavelund::Firebase
