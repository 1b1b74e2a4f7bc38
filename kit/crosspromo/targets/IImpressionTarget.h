#pragma once

#include "kit/crosspromo/service/AdUnit.h"
#include "kit/crosspromo/service/DisplayedAdInfo.h"

#include "base/Task.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::CrossPromo {

// One link of the impression chain; true means handled and stops the chain.
class IImpressionTarget {
public:
    static void Describe(Utility::TypeRegistry& registry);

    virtual ~IImpressionTarget() = default;
    virtual int Priority() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual base::Task<bool> ExecuteImpression(AdUnit unit, DisplayedAdInfo info) = 0;
};

} // namespace Tavelund::CrossPromo
