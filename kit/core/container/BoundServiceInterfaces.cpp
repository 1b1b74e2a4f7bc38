/*
 * Describes the configuration-bound service interfaces to the type registry. Each one passes its
 * registered name, its configuration key and a class name, so implementations are referred to by
 * text and none of their headers is needed here.
 */
#include "kit/core/container/BoundServiceInterfaces.h"

#include "kit/core/container/ServiceRegistration.h"
#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund {

void IDateTimeProviderService::Describe(Utility::TypeRegistry& registry)
{
    DescribeBoundService<IDateTimeProviderService>(
        registry, "Tavelund.IDateTimeProviderService", "dateTimeServiceType", "", false);
}

void IStateService::Describe(Utility::TypeRegistry& registry)
{
    // The registered name has a States part that the C++ namespace lacks. ActivityService lists
    // this service by the same text, so the two must change together.
    DescribeBoundService<IStateService>(
        registry, "Tavelund.States.IStateService", "stateServiceType", "Tavelund.States.StateService", true);
}

void IUIService::Describe(Utility::TypeRegistry& registry)
{
    // The key ends in ModuleType, as the activity service's does, and not in ServiceType like its
    // neighbours.
    DescribeBoundService<IUIService>(registry, "Tavelund.UI.IUIService", "uiModuleType", "Tavelund.UI.UIService", true);
}

void IAudioService::Describe(Utility::TypeRegistry& registry)
{
    DescribeBoundService<IAudioService>(
        registry, "Tavelund.Audio.IAudioService", "audioServiceType", "Tavelund.Audio.AudioService", true);
}

void IAdvertsService::Describe(Utility::TypeRegistry& registry)
{
    DescribeBoundService<IAdvertsService>(registry, "Tavelund.Advertisements.IAdvertsService", "advertsServiceType",
        "Tavelund.Advertisements.AdvertsService", true);
}

void IDataService::Describe(Utility::TypeRegistry& registry)
{
    DescribeBoundService<IDataService>(
        registry, "Tavelund.Data.IDataService", "dataServiceType", "Tavelund.Data.DataService", true);
}

void IPluginsService::Describe(Utility::TypeRegistry& registry)
{
    // The class name is not the interface name without its I, as it is for the state or audio
    // service, so it cannot be derived.
    DescribeBoundService<IPluginsService>(registry, "Tavelund.TestPlugins.IPluginsService", "pluginsServiceType",
        "Tavelund.TestPlugins.TestPluginsService", false);
}

} // namespace Tavelund
