/*
 * Enters the consent store's interface into the type registry, so that a concrete store can name
 * it as its base.
 */
#include "kit/privacy/IConsentStatusData.h"

#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Privacy::Data {

void IConsentStatusData::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<Data::IConsentStatusData>("Tavelund.Privacy.Data.IConsentStatusData", "Tavelund.Privacy")
        .Interface();
}

} // namespace Tavelund::Privacy::Data
