/*
 * Describes the consent service interface to the type registry; the helper used takes no
 * configuration key, unlike the one for configuration-bound services.
 */
#include "kit/core/consent/IConsentService.h"

#include "kit/core/container/ServiceRegistration.h"
#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Privacy {

void IConsentService::Describe(Utility::TypeRegistry& registry)
{
    DescribeIdentifyingService<Privacy::IConsentService>(
        registry, "Tavelund.Privacy.IConsentService", "Tavelund.Privacy", false);
}

} // namespace Tavelund::Privacy
