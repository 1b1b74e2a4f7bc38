#include "kit/core/services/PluginsRemoteConfigHandler.h"

namespace Tavelund::Initialization {

void PluginsRemoteConfigHandler::Initialize(std::function<void()> configDownloadedCallback)
{
    if (configDownloadedCallback) configDownloadedCallback();
}

void PluginsRemoteConfigHandler::Deinitialize(std::function<void()> done)
{
    if (done) done();
}

} // namespace Tavelund::Initialization
