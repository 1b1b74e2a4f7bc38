/*
 * Makes the cross-promotion classes known to two separate registries: one for services,
 * configuration nodes and targets, the other for engine components. Each function is a flat run of
 * Describe calls on the registry it is given.
 */
#include "kit/crosspromo/CrossPromoTypes.h"

#include "kit/crosspromo/service/CrossPromoService.h"
#include "kit/crosspromo/square/EmbeddedSquareAdPlayer.h"
#include "kit/crosspromo/targets/DefaultClickTarget.h"
#include "kit/crosspromo/targets/DefaultImpressionTarget.h"
#include "kit/crosspromo/targets/RedirectAndOpenStoreClickTarget.h"
#include "kit/crosspromo/vexo/VexoConfigNode.h"
#include "kit/crosspromo/vexo/VexoImpressionTarget.h"
#include "kit/crosspromo/vexo/VexoWaterfallSource.h"

namespace Tavelund::CrossPromo {

void RegisterCrossPromoTypes(Utility::TypeRegistry& registry)
{
    // The service type marks the whole group as registered, so a second call adds nothing.
    if (registry.Find<CrossPromoService>()) return;
    IWaterfallsSource::Describe(registry);
    IImpressionTarget::Describe(registry);
    IClickTarget::Describe(registry);
    CrossPromoConfigNode::Describe(registry);
    CrossPromoService::Describe(registry);
    DefaultImpressionTarget::Describe(registry);
    RedirectAndOpenStoreClickTarget::Describe(registry);
    DefaultClickTarget::Describe(registry);
    Vexo::VexoConfigNode::Describe(registry);
    Vexo::VexoWaterfallSource::Describe(registry);
    Vexo::VexoImpressionTarget::Describe(registry);
}

// Has no such early return, so each call describes the component again.
void RegisterCrossPromoComponents(engine::ComponentRegistry& registry)
{
    EmbeddedSquareAdPlayer::Describe(registry);
}

} // namespace Tavelund::CrossPromo
