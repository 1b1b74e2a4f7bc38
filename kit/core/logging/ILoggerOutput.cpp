/*
 * Registers the output interface with reflection, under which EngineConsoleOutput names it as its
 * base.
 */
#include "kit/core/logging/ILoggerOutput.h"

#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Logging {

void ILoggerOutput::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<ILoggerOutput>("Tavelund.Logging.ILoggerOutput", "Tavelund.Core").Interface();
}

} // namespace Tavelund::Logging
