#pragma once

#include "kit/core/container/AsyncCoreService.h"

namespace Tavelund {

class IActivityService : public virtual ICoreService { };

// Coordinates an activity window with the state and UI services; without them, as here, it
// starts at once and stays inert.
class ActivityService final : public AsyncCoreService, public IActivityService {
protected:
    void OnInitialize(std::function<void(bool)> done) override { done(true); }
    void OnDeinitialize(std::function<void()> done) override { done(); }
};

} // namespace Tavelund
