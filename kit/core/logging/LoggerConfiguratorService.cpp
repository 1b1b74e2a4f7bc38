/*
 * Registers the logger configurator service and its interface, and answers requests for the output
 * configuration through the loader's static ReadNode. The interface has to be described before the
 * implementation, which names it as a base.
 */
#include "kit/core/logging/LoggerConfiguratorService.h"

#include "kit/core/logging/LoggerConfiguratorOutputLoader.h"
#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::FilteredLoggerConfigurator {

std::shared_ptr<Logging::ILoggerOutputConfig> LoggerConfiguratorService::LoggerOutputConfig() const
{
    // Runs a lookup on every call instead of using a loader's stored node; without a configured
    // node, each call makes a new default one.
    return LoggerConfiguratorOutputLoader::ReadNode();
}

void ILoggerConfiguratorService::Describe(Utility::TypeRegistry& registry)
{
    registry
        .Register<ILoggerConfiguratorService>(
            "Tavelund.FilteredLoggerConfigurator.ILoggerConfiguratorService", "Tavelund.Core")
        .Interface()
        .Base<IAsyncCoreService>()
        .Attribute(
            Initialization::ServiceTypeKeyAttribute { "servicesFacade/servicesConfig/loggerConfiguratorServiceType",
                "Tavelund.FilteredLoggerConfigurator.LoggerConfiguratorService" })
        .Attribute(Initialization::ServiceInitializationConfigurationAttribute { true });
}

void LoggerConfiguratorService::Describe(Utility::TypeRegistry& registry)
{
    // If the interface were still unregistered here, Base would throw std::logic_error.
    registry
        .Register<LoggerConfiguratorService>(
            "Tavelund.FilteredLoggerConfigurator.LoggerConfiguratorService", "Tavelund.Core")
        .Base<AsyncCoreService>()
        .Base<ILoggerConfiguratorService>()
        .Attribute(Initialization::RequiredServicesAttribute {});
}

} // namespace Tavelund::FilteredLoggerConfigurator
