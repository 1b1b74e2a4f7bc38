/*
 * Defines the replaceable supplier of promotions, which the service creates from the type name in
 * its config.
 */
#pragma once

#include "kit/crosspromo/service/AdUnit.h"
#include "kit/crosspromo/service/IAdSignature.h"

#include "base/Task.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Tavelund::CrossPromo {

class IAdUnitController;

// Supplies the promotions: hands each unit's list to its controller through the lookup.
class IWaterfallsSource {
public:
    static void Describe(Utility::TypeRegistry& registry);

    using ControllerLookup = std::function<std::shared_ptr<IAdUnitController>(AdUnit)>;

    virtual ~IWaterfallsSource() = default;
    // The lookup returns null once the service is gone and throws for a unit outside the enum.
    virtual void Initialize(ControllerLookup getAdController) = 0;
    // Can be called repeatedly, since the service keeps its source after a stop.
    virtual void Deinitialize() = 0;
    // The app id is taken by value, so a coroutine implementation keeps it across suspensions.
    virtual base::Task<std::shared_ptr<IAdSignature>> GetSkAdNetworkSignatureAsync(
        std::string promotedAppId, AdUnit adUnit, uint16_t fidelityType) = 0;
};

} // namespace Tavelund::CrossPromo
