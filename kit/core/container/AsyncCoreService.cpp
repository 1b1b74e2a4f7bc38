/*
 * Wraps a subclass's asynchronous start and stop in the state flag and the events that listeners
 * wait for. The flag changes in the completion callbacks, so until a hook reports back
 * IsInitialized still gives the old state.
 */
#include "kit/core/container/AsyncCoreService.h"

#include "kit/core/logging/Log.h"
#include "kit/core/reflection/CoreTypeName.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund {

void AsyncCoreService::Initialize()
{
    if (isInitialized) {
        Logging::Log::Warning(
            "Cannot initialize service of type '" + CoreTypeName(*this) + "'. It's already initialized.");
        return;
    }
    willInitialize.Raise();
    // The callback captures `this`, so the service must outlive a pending start. It sets the flag
    // before raising, so listeners see the new state; after a failure it is false and Initialize
    // may be called again.
    OnInitialize([this](bool succeeded) {
        isInitialized = succeeded;
        (succeeded ? initializationSucceeded : initializationFailed).Raise();
    });
}

// A service that never started still reports Deinitialized, so that a waiting container goes on.
void AsyncCoreService::Deinitialize()
{
    if (!isInitialized) {
        Logging::Log::Warning(
            "Cannot deinitialize service of type '" + CoreTypeName(*this) + "'. It is not initialized.");
        deinitialized.Raise();
        return;
    }
    willDeinitialize.Raise();
    OnDeinitialize([this] {
        isInitialized = false;
        deinitialized.Raise();
    });
}

void AsyncCoreService::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<AsyncCoreService>("Tavelund.AsyncCoreService", "Tavelund.Core").Base<IAsyncCoreService>();
}

} // namespace Tavelund
