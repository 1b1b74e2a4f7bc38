#pragma once

#include "kit/core/container/ICoreService.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund {

// Base of synchronous services: subclasses write OnInitialize and OnDeinitialize; a start that
// fails throws.
class CoreService : public virtual ICoreService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    bool IsInitialized() const final { return isInitialized; }
    void Initialize() final;
    void Deinitialize() final;

protected:
    virtual void OnInitialize() = 0;
    virtual void OnDeinitialize() = 0;

    bool isInitialized = false;
};

} // namespace Tavelund
