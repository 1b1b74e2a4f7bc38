/*
 * Registers the handler and its config node by name, and answers both handler calls synchronously:
 * the callback runs inside Initialize or Deinitialize, before the call returns, so a caller must
 * have its own state ready beforehand.
 */
#include "kit/core/services/PluginsRemoteConfigHandler.h"

#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Initialization {

void PluginsRemoteConfigHandler::Initialize(std::function<void()> configDownloadedCallback)
{
    // Calling an empty std::function throws std::bad_function_call, so a missing callback is
    // skipped.
    if (configDownloadedCallback) configDownloadedCallback();
}

void PluginsRemoteConfigHandler::Deinitialize(std::function<void()> done)
{
    if (done) done();
}

void PluginsRemoteConfigHandler::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<PluginsRemoteConfigHandler>("Tavelund.Initialization.PluginsRemoteConfigHandler", "Tavelund.Core")
        .Base<IRemoteConfigHandler>();
}

void PluginsRemoteHandlerConfig::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<PluginsRemoteHandlerConfig>("Tavelund.Initialization.PluginsRemoteHandlerConfig", "Tavelund.Core")
        .Attribute(Serialization::Json::JsonRecordOf<PluginsRemoteHandlerConfig>());
}

} // namespace Tavelund::Initialization
