/*
 * Registers the consent view as an interface type, under the qualified name of its class.
 */
#include "kit/privacy/IConsentView.h"

#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Privacy {

void IConsentView::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<IConsentView>("Tavelund.Privacy.IConsentView", "Tavelund.Privacy").Interface();
}

} // namespace Tavelund::Privacy
