/*
 * Registers the Facebook service type once; a repeated call finds it and returns.
 */
#include "kit/ads/AdsTypes.h"

#include "kit/ads/social/FacebookService.h"

namespace Pellora::LM {

void RegisterAdsTypes(Tavelund::Utility::TypeRegistry& registry)
{
    if (registry.Find<Tavelund::Facebook::FacebookService>()) return;
    Tavelund::Facebook::FacebookService::Describe(registry);
}

} // namespace Pellora::LM
