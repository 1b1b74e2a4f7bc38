#include "kit/core/container/CoreServiceTypes.h"

#include "kit/core/container/ActivityService.h"
#include "kit/core/container/AsyncCoreService.h"
#include "kit/core/container/BoundServiceInterfaces.h"
#include "kit/core/container/CoreService.h"
#include "kit/core/container/ILocalizationService.h"
#include "kit/core/container/InputService.h"
#include "kit/core/container/ServicesFacadeConfigNode.h"
#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/core/services/PluginsRemoteConfigHandler.h"

#include <string>

namespace Tavelund {

using namespace Initialization;
using Utility::TypeRegistry;

namespace {

constexpr const char* Module = "Tavelund.Core";
const std::string ServicesConfigPath = "servicesFacade/servicesConfig/";

// A configuration-bound interface: its type key, default type and whether its failure fails the start.
template<class I>
void RegisterBound(
    TypeRegistry& registry, std::string fullName, const std::string& key, std::string defaultType, bool failsStart)
{
    registry.Register<I>(std::move(fullName), Module)
        .Interface()
        .template Base<ICoreService>()
        .Attribute(ServiceTypeKeyAttribute { ServicesConfigPath + key, std::move(defaultType) })
        .Attribute(ServiceInitializationConfigurationAttribute { failsStart });
}

} // namespace

void RegisterCoreServiceTypes(TypeRegistry& registry)
{
    if (registry.Find<ICoreService>()) return;
    registry.Register<ICoreServiceBase>("Tavelund.ICoreServiceBase", Module).Interface();
    registry.Register<ICoreService>("Tavelund.ICoreService", Module).Interface().Base<ICoreServiceBase>();
    registry.Register<IAsyncCoreService>("Tavelund.IAsyncCoreService", Module).Interface().Base<ICoreService>();
    registry.Register<CoreService>("Tavelund.CoreService", Module).Base<ICoreService>();
    registry.Register<AsyncCoreService>("Tavelund.AsyncCoreService", Module).Base<IAsyncCoreService>();

    RegisterBound<IActivityService>(
        registry, "Tavelund.IActivityService", "activityModuleType", "Tavelund.ActivityService", true);
    RegisterBound<IDateTimeProviderService>(
        registry, "Tavelund.IDateTimeProviderService", "dateTimeServiceType", "", false);
    RegisterBound<IStateService>(
        registry, "Tavelund.States.IStateService", "stateServiceType", "Tavelund.States.StateService", true);
    RegisterBound<IUIService>(registry, "Tavelund.UI.IUIService", "uiModuleType", "Tavelund.UI.UIService", true);
    RegisterBound<Localization::ILocalizationService>(registry, "Tavelund.Localization.ILocalizationService",
        "localizationServiceType", "Tavelund.Localization.LocalizationService", true);
    RegisterBound<Input::IInputService>(
        registry, "Tavelund.Input.IInputService", "inputServiceType", "Tavelund.Input.InputService", true);
    RegisterBound<IAudioService>(
        registry, "Tavelund.Audio.IAudioService", "audioServiceType", "Tavelund.Audio.AudioService", true);
    RegisterBound<IAdvertsService>(registry, "Tavelund.Advertisements.IAdvertsService", "advertsServiceType",
        "Tavelund.Advertisements.AdvertsService", true);
    RegisterBound<IDataService>(
        registry, "Tavelund.Data.IDataService", "dataServiceType", "Tavelund.Data.DataService", true);
    RegisterBound<IPluginsService>(registry, "Tavelund.TestPlugins.IPluginsService", "pluginsServiceType",
        "Tavelund.TestPlugins.TestPluginsService", false);

    registry.Register<ActivityService>("Tavelund.ActivityService", Module)
        .Base<AsyncCoreService>()
        .Base<IActivityService>()
        .Attribute(RequiredServicesAttribute {})
        .Attribute(
            InitializeAfterServicesAttribute { { "Tavelund.FilteredLoggerConfigurator.ILoggerConfiguratorService",
                "Tavelund.States.IStateService", "Tavelund.UI.IUIService" } });
    registry.Register<Input::InputService>("Tavelund.Input.InputService", Module)
        .Base<CoreService>()
        .Base<Input::IInputService>()
        .Attribute(RequiredServicesAttribute {})
        .Attribute(
            InitializeAfterServicesAttribute { { "Tavelund.FilteredLoggerConfigurator.ILoggerConfiguratorService" } });

    registry.Register<IRemoteConfigHandler>("Tavelund.Initialization.IRemoteConfigHandler", Module).Interface();
    registry.Register<PluginsRemoteConfigHandler>("Tavelund.Initialization.PluginsRemoteConfigHandler", Module)
        .Base<IRemoteConfigHandler>();
    registry.Register<ServicesFacadeConfigNode>("Tavelund.Initialization.ServicesFacadeConfigNode", Module)
        .Attribute(Serialization::Json::JsonRecordOf<ServicesFacadeConfigNode>());
    registry.Register<PluginsRemoteHandlerConfig>("Tavelund.Initialization.PluginsRemoteHandlerConfig", Module)
        .Attribute(Serialization::Json::JsonRecordOf<PluginsRemoteHandlerConfig>());
}

} // namespace Tavelund
