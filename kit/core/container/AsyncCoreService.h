/*
 * Fixes the lifecycle of asynchronous services: the public calls and events are final, and a
 * subclass supplies the two protected hooks that do the work.
 */
#pragma once

#include "kit/core/container/ICoreService.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <functional>

namespace Tavelund {

// Base of asynchronous services: subclasses write OnInitialize and OnDeinitialize and call
// their callbacks when done, on the main thread.
class AsyncCoreService : public virtual IAsyncCoreService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    base::Event<>& WillInitialize() final { return willInitialize; }
    base::Event<>& InitializationSucceeded() final { return initializationSucceeded; }
    base::Event<>& InitializationFailed() final { return initializationFailed; }
    base::Event<>& WillDeinitialize() final { return willDeinitialize; }
    base::Event<>& Deinitialized() final { return deinitialized; }

    bool IsInitialized() const final { return isInitialized; }
    // May return before the service is ready; the outcome arrives through InitializationSucceeded
    // or InitializationFailed.
    void Initialize() final;
    void Deinitialize() final;

protected:
    // Until `done` is called neither outcome event is raised, so every path, errors included, has
    // to call it.
    virtual void OnInitialize(std::function<void(bool)> done) = 0;
    // Reached only while the service is initialized; calling `done` clears the flag and raises
    // Deinitialized.
    virtual void OnDeinitialize(std::function<void()> done) = 0;

    bool isInitialized = false;

private:
    base::Event<> willInitialize;
    base::Event<> initializationSucceeded;
    base::Event<> initializationFailed;
    base::Event<> willDeinitialize;
    base::Event<> deinitialized;
};

} // namespace Tavelund
