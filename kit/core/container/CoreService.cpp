/*
 * Guards a service's start and stop with one flag, so the subclass hooks run only on a real change
 * of state; a repeated call logs a warning and returns.
 */
#include "kit/core/container/CoreService.h"

#include "kit/core/logging/Log.h"
#include "kit/core/reflection/CoreTypeName.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund {

void CoreService::Initialize()
{
    if (isInitialized) {
        Logging::Log::Warning(
            "Cannot initialize service of type '" + CoreTypeName(*this) + "'. It's already initialized.");
        return;
    }
    OnInitialize();
    // Set after the hook, so a start that throws leaves the service uninitialized and it can be
    // started again.
    isInitialized = true;
}

void CoreService::Deinitialize()
{
    if (!isInitialized) {
        Logging::Log::Warning(
            "Cannot deinitialize service of type '" + CoreTypeName(*this) + "'. It is not initialized.");
        return;
    }
    OnDeinitialize();
    isInitialized = false;
}

void CoreService::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<CoreService>("Tavelund.CoreService", "Tavelund.Core").Base<ICoreService>();
}

} // namespace Tavelund
