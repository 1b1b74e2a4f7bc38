/*
 * Registers the remote-configuration handler interface, which FirebaseRemoteConfigHandler names as
 * its base, under the core group.
 */
#include "kit/core/services/IRemoteConfigHandler.h"

#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Initialization {

void IRemoteConfigHandler::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<IRemoteConfigHandler>("Tavelund.Initialization.IRemoteConfigHandler", "Tavelund.Core")
        .Interface();
}

} // namespace Tavelund::Initialization
