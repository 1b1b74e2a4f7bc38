/*
 * Registers the advertising-identifier view in the type registry with IConsentView as its base, so
 * that it is known there as a consent view.
 */
#include "kit/privacy/views/AdvertisingIdentifierConsentView.h"

#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Privacy {

void AdvertisingIdentifierConsentView::Describe(Utility::TypeRegistry& registry)
{
    registry
        .Register<AdvertisingIdentifierConsentView>(
            "Tavelund.Privacy.AdvertisingIdentifierConsentView", "Tavelund.Privacy")
        .Base<IConsentView>();
}

} // namespace Tavelund::Privacy
