#pragma once

#include "base/Event.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund {

class ICoreServiceBase {
public:
    static void Describe(Utility::TypeRegistry& registry);

    virtual ~ICoreServiceBase() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
};

// Every concrete registered type implementing this is a service candidate of the container.
class ICoreService : public ICoreServiceBase {
public:
    static void Describe(Utility::TypeRegistry& registry);
};

// A service whose start and stop finish later; the container waits for its events.
class IAsyncCoreService : public virtual ICoreService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    virtual base::Event<>& WillInitialize() = 0;
    virtual base::Event<>& InitializationSucceeded() = 0;
    virtual base::Event<>& InitializationFailed() = 0;
    virtual base::Event<>& WillDeinitialize() = 0;
    virtual base::Event<>& Deinitialized() = 0;
};

} // namespace Tavelund
