#include "kit/core/reflection/KitCoreTypes.h"
#include "kit/core/container/KitServiceTypes.h"
#include "kit/core/web/WebAndAssetsTypes.h"

#include "kit/core/container/CoreServiceTypes.h"
#include "kit/core/logging/ConsoleOutput.h"
#include "kit/core/logging/EngineConsoleOutput.h"
#include "kit/core/logging/ILoggerOutputConfigLoader.h"
#include "kit/core/logging/LoggerConfiguratorOutputLoader.h"
#include "kit/core/logging/LoggerConfiguratorService.h"
#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/core/threads/BehaviourHostService.h"

namespace Tavelund {

namespace {

constexpr const char* Module = "Tavelund.Core";

void RegisterLoggingTypes(Utility::TypeRegistry& registry)
{
    using namespace Logging;
    using namespace FilteredLoggerConfigurator;
    using namespace Initialization;
    registry.Register<ILoggerOutput>("Tavelund.Logging.ILoggerOutput", Module).Interface();
    registry.Register<EngineConsoleOutput>("Tavelund.Logging.EngineConsoleOutput", Module).Base<ILoggerOutput>();
    registry.Register<ConsoleOutput>("Tavelund.Logging.ConsoleOutput", Module).Base<ILoggerOutput>();
    registry.Register<ILoggerOutputConfig>("Tavelund.Logging.ILoggerOutputConfig", Module).Interface();
    registry.Register<ILoggerOutputConfigLoader>("Tavelund.Logging.ILoggerOutputConfigLoader", Module).Interface();
    registry
        .Register<LoggerConfiguratorOutputLoader>(
            "Tavelund.FilteredLoggerConfigurator.LoggerConfiguratorOutputLoader", Module)
        .Base<ILoggerOutputConfigLoader>();
    registry
        .Register<ILoggerConfiguratorService>("Tavelund.FilteredLoggerConfigurator.ILoggerConfiguratorService", Module)
        .Interface()
        .Base<IAsyncCoreService>()
        .Attribute(ServiceTypeKeyAttribute { "servicesFacade/servicesConfig/loggerConfiguratorServiceType",
            "Tavelund.FilteredLoggerConfigurator.LoggerConfiguratorService" })
        .Attribute(ServiceInitializationConfigurationAttribute { true });
    registry
        .Register<LoggerConfiguratorService>("Tavelund.FilteredLoggerConfigurator.LoggerConfiguratorService", Module)
        .Base<AsyncCoreService>()
        .Base<ILoggerConfiguratorService>()
        .Attribute(RequiredServicesAttribute {});
}

void RegisterHostTypes(Utility::TypeRegistry& registry)
{
    using namespace Initialization;
    registry.Register<Host::IBehaviourHostService>("Tavelund.Host.IBehaviourHostService", Module)
        .Interface()
        .Base<ICoreService>()
        .Attribute(ServiceTypeKeyAttribute {
            "servicesFacade/servicesConfig/behaviourHostServiceType", "Tavelund.Host.BehaviourHostService" })
        .Attribute(ServiceInitializationConfigurationAttribute { true });
    registry.Register<Host::BehaviourHostService>("Tavelund.Host.BehaviourHostService", Module)
        .Base<CoreService>()
        .Base<Host::IBehaviourHostService>()
        .Attribute(RequiredServicesAttribute {})
        .Attribute(
            InitializeAfterServicesAttribute { { "Tavelund.FilteredLoggerConfigurator.ILoggerConfiguratorService" } });
}

} // namespace

void RegisterKitCoreTypes(Utility::TypeRegistry& registry)
{
    RegisterCoreServiceTypes(registry);
    RegisterLoggingTypes(registry);
    RegisterHostTypes(registry);
    RegisterKitServiceTypes(registry);
    RegisterWebAndAssetsTypes(registry);
}

} // namespace Tavelund
