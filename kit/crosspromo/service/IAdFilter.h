/*
 * Decides whether a promotion may be shown; the service initializes the filter before its
 * controllers and deinitializes it after them.
 */
#pragma once

#include "kit/crosspromo/service/AdFilterArgs.h"

namespace Tavelund::CrossPromo {

class IAdFilter {
public:
    virtual ~IAdFilter() = default;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual bool CanShowAd(const AdFilterArgs& args) = 0;
};

} // namespace Tavelund::CrossPromo
