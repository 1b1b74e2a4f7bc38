/*
 * Registers the configuration interface with reflection as an interface, so it carries a name
 * there.
 */
#include "kit/core/logging/ILoggerOutputConfig.h"

#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Logging {

void ILoggerOutputConfig::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<ILoggerOutputConfig>("Tavelund.Logging.ILoggerOutputConfig", "Tavelund.Core").Interface();
}

} // namespace Tavelund::Logging
