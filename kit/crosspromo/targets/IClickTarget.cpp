/*
 * Registers the click target interface by name; the concrete click targets give it as their base.
 */
#include "kit/crosspromo/targets/IClickTarget.h"

#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::CrossPromo {

void IClickTarget::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<IClickTarget>("Tavelund.CrossPromo.IClickTarget", "Tavelund.CrossPromo").Interface();
}

} // namespace Tavelund::CrossPromo
