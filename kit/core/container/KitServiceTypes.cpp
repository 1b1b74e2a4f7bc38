/*
 * Fills a type registry with the kit's own services on top of the container's types. It first
 * makes sure the core types are present, then lets each service family describe its interfaces,
 * implementations, platform classes and configuration nodes. Both this function and the core one
 * carry their own guard, so they can be called in either order and more than once on the same
 * registry.
 */
#include "kit/core/container/KitServiceTypes.h"

#include "kit/core/consent/IConsentService.h"
#include "kit/core/container/CoreServiceTypes.h"
#include "kit/core/services/AdvertisingIdConfigNode.h"
#include "kit/core/services/AndroidAdvertisingIdService.h"
#include "kit/core/services/AndroidFirebase.h"
#include "kit/core/services/AndroidFirebaseCrashlyticsService.h"
#include "kit/core/services/AndroidFirebaseRemoteConfig.h"
#include "kit/core/services/ApplicationMetadataService.h"
#include "kit/core/services/FirebaseRemoteConfigConfigNode.h"
#include "kit/core/services/FirebaseRemoteConfigHandler.h"
#include "kit/core/services/FirebaseRemoteConfigResponse.h"
#include "kit/core/services/FirebaseRemoteConfigService.h"
#include "kit/core/services/FirebaseService.h"

namespace Tavelund {

void RegisterKitServiceTypes(Utility::TypeRegistry& registry)
{
    // One type is checked on behalf of the whole list. It is the first one registered below, so a
    // run that stopped halfway would not be resumed by a second call.
    if (registry.Find<Privacy::IConsentService>()) return;
    // Needs no check here: it returns at once when the core types are already registered. It has
    // to come first because the kit's services derive from those types.
    RegisterCoreServiceTypes(registry);
    Privacy::IConsentService::Describe(registry);
    Metadata::IApplicationMetadataService::Describe(registry);
    Metadata::ApplicationMetadataService::Describe(registry);
    Metadata::ApplicationMetadataConfigNode::Describe(registry);
    AdvertisingId::IAdvertisingIdService::Describe(registry);
    AdvertisingId::AdvertisingIdService::Describe(registry);
    AdvertisingId::AndroidAdvertisingIdService::Describe(registry);
    AdvertisingId::AdvertisingIdConfigNode::Describe(registry);
    Firebase::IFirebaseService::Describe(registry);
    Firebase::IFirebaseRemoteConfigService::Describe(registry);
    Firebase::IFirebaseCrashlyticsService::Describe(registry);
    Firebase::FirebaseService::Describe(registry);
    Firebase::FirebaseRemoteConfigService::Describe(registry);
    Firebase::AndroidFirebaseCrashlyticsService::Describe(registry);
    Firebase::IFirebase::Describe(registry);
    Firebase::AndroidFirebase::Describe(registry);
    Firebase::IFirebaseRemoteConfig::Describe(registry);
    Firebase::AndroidFirebaseRemoteConfig::Describe(registry);
    Firebase::FirebaseRemoteConfigResponse::Describe(registry);
    Initialization::FirebaseRemoteConfigHandler::Describe(registry);
    Initialization::FirebaseRemoteConfigConfigNode::Describe(registry);
}

} // namespace Tavelund
