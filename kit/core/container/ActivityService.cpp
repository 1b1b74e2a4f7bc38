/*
 * Describes the activity service interface, with its configuration key and class name, and the
 * class itself to the type registry.
 */
#include "kit/core/container/ActivityService.h"

#include "kit/core/container/ServiceRegistration.h"
#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund {

void IActivityService::Describe(Utility::TypeRegistry& registry)
{
    DescribeBoundService<IActivityService>(
        registry, "Tavelund.IActivityService", "activityModuleType", "Tavelund.ActivityService", true);
}

void ActivityService::Describe(Utility::TypeRegistry& registry)
{
    // The name must equal the class name given in the interface's description, as only the text
    // links them. The services to follow at initialization are also given by name, which spares
    // including their headers.
    registry.Register<ActivityService>("Tavelund.ActivityService", "Tavelund.Core")
        .Base<AsyncCoreService>()
        .Base<IActivityService>()
        .Attribute(Initialization::RequiredServicesAttribute {})
        .Attribute(Initialization::InitializeAfterServicesAttribute {
            { "Tavelund.FilteredLoggerConfigurator.ILoggerConfiguratorService", "Tavelund.States.IStateService",
                "Tavelund.UI.IUIService" } });
}

} // namespace Tavelund
