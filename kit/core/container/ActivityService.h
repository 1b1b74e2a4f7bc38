#pragma once

#include "kit/core/container/AsyncCoreService.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund {

class IActivityService : public virtual ICoreService {
public:
    static void Describe(Utility::TypeRegistry& registry);
};

// Coordinates an activity window with the state and UI services; without them, as here, it
// starts at once and stays inert.
class ActivityService final : public AsyncCoreService, public IActivityService {
public:
    static void Describe(Utility::TypeRegistry& registry);

protected:
    void OnInitialize(std::function<void(bool)> done) override { done(true); }
    void OnDeinitialize(std::function<void()> done) override { done(); }
};

} // namespace Tavelund
