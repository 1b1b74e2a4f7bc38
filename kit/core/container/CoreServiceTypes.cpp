/*
 * Fills a type registry with the container's root contracts, service interfaces and built-in
 * implementations by calling each type's own Describe in turn. The list goes from the root
 * interfaces towards concrete services and configuration nodes, so add a new type after the types
 * it names as bases. One guard at the top makes a second call return at once.
 */
#include "kit/core/container/CoreServiceTypes.h"

#include "kit/core/container/ActivityService.h"
#include "kit/core/container/AsyncCoreService.h"
#include "kit/core/container/BoundServiceInterfaces.h"
#include "kit/core/container/CoreService.h"
#include "kit/core/container/ILocalizationService.h"
#include "kit/core/container/InputService.h"
#include "kit/core/container/ServicesFacadeConfigNode.h"
#include "kit/core/services/PluginsRemoteConfigHandler.h"

namespace Tavelund {

void RegisterCoreServiceTypes(Utility::TypeRegistry& registry)
{
    // ICoreService stands for the whole list: once it is found nothing below runs, even if it was
    // registered by some other route.
    if (registry.Find<ICoreService>()) return;
    ICoreServiceBase::Describe(registry);
    ICoreService::Describe(registry);
    IAsyncCoreService::Describe(registry);
    CoreService::Describe(registry);
    AsyncCoreService::Describe(registry);
    IActivityService::Describe(registry);
    IDateTimeProviderService::Describe(registry);
    IStateService::Describe(registry);
    IUIService::Describe(registry);
    Localization::ILocalizationService::Describe(registry);
    Input::IInputService::Describe(registry);
    IAudioService::Describe(registry);
    IAdvertsService::Describe(registry);
    IDataService::Describe(registry);
    IPluginsService::Describe(registry);
    ActivityService::Describe(registry);
    Input::InputService::Describe(registry);
    Initialization::IRemoteConfigHandler::Describe(registry);
    Initialization::PluginsRemoteConfigHandler::Describe(registry);
    Initialization::ServicesFacadeConfigNode::Describe(registry);
    Initialization::PluginsRemoteHandlerConfig::Describe(registry);
}

} // namespace Tavelund
