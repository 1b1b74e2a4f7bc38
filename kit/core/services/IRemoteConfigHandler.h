#pragma once

#include <functional>

#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Initialization {

// Brings the remote configuration patch; named by "servicesFacade/remoteConfigHandlerTypeName".
class IRemoteConfigHandler {
public:
    static void Describe(Utility::TypeRegistry& registry);

    virtual ~IRemoteConfigHandler() = default;
    // Whether the kit may hold its services back until the patch has arrived.
    virtual bool IsAwaitable() const = 0;
    virtual void Initialize(std::function<void()> configDownloadedCallback) = 0;
    virtual void Deinitialize(std::function<void()> done) = 0;
};

} // namespace Tavelund::Initialization
