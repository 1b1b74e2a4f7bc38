/*
 * Registers the analytics service with its two bases, and names the consent service as the one it
 * requires.
 */
#include "kit/core/services/FirebaseService.h"

#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Firebase {

void FirebaseService::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<FirebaseService>("Tavelund.Firebase.FirebaseService", "Tavelund.Firebase")
        .Base<CoreService>()
        .Base<IFirebaseService>()
        .Attribute(Initialization::RequiredServicesAttribute { { "Tavelund.Privacy.IConsentService" } });
}

} // namespace Tavelund::Firebase
