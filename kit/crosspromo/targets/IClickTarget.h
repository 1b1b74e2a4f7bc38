#pragma once

#include "kit/crosspromo/service/AdUnit.h"
#include "kit/crosspromo/service/DisplayedAdInfo.h"

#include "base/Task.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::CrossPromo {

// One link of the click chain; true means handled and stops the chain.
class IClickTarget {
public:
    static void Describe(Utility::TypeRegistry& registry);

    virtual ~IClickTarget() = default;
    virtual int Priority() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual base::Task<bool> ExecuteClick(AdUnit unit, DisplayedAdInfo info) = 0;
};

} // namespace Tavelund::CrossPromo
