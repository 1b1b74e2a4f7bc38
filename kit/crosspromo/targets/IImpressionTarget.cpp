/*
 * Registers the impression target interface by name; DefaultImpressionTarget gives it as its base
 * in its own Describe.
 */
#include "kit/crosspromo/targets/IImpressionTarget.h"

#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::CrossPromo {

void IImpressionTarget::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<IImpressionTarget>("Tavelund.CrossPromo.IImpressionTarget", "Tavelund.CrossPromo").Interface();
}

} // namespace Tavelund::CrossPromo
