/*
 * Fills the type registry with the kit core's types by running their Describe functions and three
 * group functions in a fixed order. The order matters because Base throws std::logic_error when a
 * base is not registered yet, so a new type goes after its bases.
 */
#include "kit/core/reflection/KitCoreTypes.h"
#include "kit/core/container/KitServiceTypes.h"
#include "kit/core/web/WebAndAssetsTypes.h"

#include "kit/core/container/CoreServiceTypes.h"
#include "kit/core/logging/ConsoleOutput.h"
#include "kit/core/logging/EngineConsoleOutput.h"
#include "kit/core/logging/ILoggerOutputConfigLoader.h"
#include "kit/core/logging/LoggerConfiguratorOutputLoader.h"
#include "kit/core/logging/LoggerConfiguratorService.h"
#include "kit/core/threads/BehaviourHostService.h"

namespace Tavelund {

void RegisterKitCoreTypes(Utility::TypeRegistry& registry)
{
    RegisterCoreServiceTypes(registry);
    Logging::ILoggerOutput::Describe(registry);
    Logging::EngineConsoleOutput::Describe(registry);
    Logging::ConsoleOutput::Describe(registry);
    Logging::ILoggerOutputConfig::Describe(registry);
    Logging::ILoggerOutputConfigLoader::Describe(registry);
    // Relies on the call above, which registers its base ILoggerOutputConfigLoader.
    FilteredLoggerConfigurator::LoggerConfiguratorOutputLoader::Describe(registry);
    FilteredLoggerConfigurator::ILoggerConfiguratorService::Describe(registry);
    // Names AsyncCoreService and ILoggerConfiguratorService as bases, so both must be in the
    // registry by now.
    FilteredLoggerConfigurator::LoggerConfiguratorService::Describe(registry);
    Host::IBehaviourHostService::Describe(registry);
    Host::BehaviourHostService::Describe(registry);
    RegisterKitServiceTypes(registry);
    RegisterWebAndAssetsTypes(registry);
}

} // namespace Tavelund
