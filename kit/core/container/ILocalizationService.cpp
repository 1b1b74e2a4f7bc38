/*
 * Registers the localization interface as a service bound from configuration; the default
 * implementation is given as text, so this code needs no include of its class.
 */
#include "kit/core/container/ILocalizationService.h"

#include "kit/core/container/ServiceRegistration.h"
#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Localization {

void ILocalizationService::Describe(Utility::TypeRegistry& registry)
{
    DescribeBoundService<Localization::ILocalizationService>(registry, "Tavelund.Localization.ILocalizationService",
        "localizationServiceType", "Tavelund.Localization.LocalizationService", true);
}

} // namespace Tavelund::Localization
