/*
 * Registers the three root service contracts as interfaces, each under its full name.
 */
#include "kit/core/container/ICoreService.h"

#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund {

void ICoreServiceBase::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<ICoreServiceBase>("Tavelund.ICoreServiceBase", "Tavelund.Core").Interface();
}

void ICoreService::Describe(Utility::TypeRegistry& registry)
{
    // The registry is told of the C++ inheritance by hand, so a changed base class needs the same
    // change here.
    registry.Register<ICoreService>("Tavelund.ICoreService", "Tavelund.Core").Interface().Base<ICoreServiceBase>();
}

void IAsyncCoreService::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<IAsyncCoreService>("Tavelund.IAsyncCoreService", "Tavelund.Core")
        .Interface()
        .Base<ICoreService>();
}

} // namespace Tavelund
