/*
 * Registers the loader interface with reflection; the logger looks up its inheriting types to find
 * loaders.
 */
#include "kit/core/logging/ILoggerOutputConfigLoader.h"

#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Logging {

void ILoggerOutputConfigLoader::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<ILoggerOutputConfigLoader>("Tavelund.Logging.ILoggerOutputConfigLoader", "Tavelund.Core")
        .Interface();
}

} // namespace Tavelund::Logging
