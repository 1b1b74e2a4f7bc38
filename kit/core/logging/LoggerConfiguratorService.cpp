#include "kit/core/logging/LoggerConfiguratorService.h"

#include "kit/core/logging/LoggerConfiguratorOutputLoader.h"

namespace Tavelund::FilteredLoggerConfigurator {

std::shared_ptr<Logging::ILoggerOutputConfig> LoggerConfiguratorService::LoggerOutputConfig() const
{
    return LoggerConfiguratorOutputLoader::ReadNode();
}

} // namespace Tavelund::FilteredLoggerConfigurator
