#include "kit/core/container/KitServiceTypes.h"

#include "kit/core/consent/IConsentService.h"
#include "kit/core/container/CoreServiceTypes.h"
#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/ServiceAttributes.h"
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

using namespace Initialization;
using Serialization::Json::JsonRecordOf;
using Utility::TypeRegistry;

namespace {

template<class I>
void RegisterIdentifying(TypeRegistry& registry, std::string fullName, const char* module, bool failsStart)
{
    auto registration = registry.Register<I>(std::move(fullName), module).Interface().template Base<ICoreService>();
    registration.Attribute(ServiceIdentifyingTypeAttribute {});
    if (failsStart) registration.Attribute(ServiceInitializationConfigurationAttribute { true });
}

void RegisterMetadataTypes(TypeRegistry& registry)
{
    using namespace Metadata;
    constexpr const char* Module = "Tavelund.Metadata";
    RegisterIdentifying<IApplicationMetadataService>(
        registry, "Tavelund.Metadata.IApplicationMetadataService", Module, false);
    registry.Register<ApplicationMetadataService>("Tavelund.Metadata.ApplicationMetadataService", Module)
        .Base<CoreService>()
        .Base<IApplicationMetadataService>()
        .Attribute(RequiredServicesAttribute {});
    registry.Register<ApplicationMetadataConfigNode>("Tavelund.Metadata.ApplicationMetadataConfigNode", Module)
        .Attribute(JsonRecordOf<ApplicationMetadataConfigNode>());
}

void RegisterAdvertisingIdTypes(TypeRegistry& registry)
{
    using namespace AdvertisingId;
    constexpr const char* Module = "Tavelund.AdvertisingId";
    RegisterIdentifying<IAdvertisingIdService>(registry, "Tavelund.AdvertisingId.IAdvertisingIdService", Module, false);
    registry.Register<AdvertisingIdService>("Tavelund.AdvertisingId.AdvertisingIdService", Module)
        .Base<CoreService>()
        .Base<IAdvertisingIdService>();
    registry.Register<AndroidAdvertisingIdService>("Tavelund.AdvertisingId.AndroidAdvertisingIdService", Module)
        .Base<AdvertisingIdService>()
        .Base<IAdvertisingIdService>();
    registry.Register<AdvertisingIdConfigNode>("Tavelund.AdvertisingId.AdvertisingIdConfigNode", Module)
        .Attribute(JsonRecordOf<AdvertisingIdConfigNode>());
}

void RegisterFirebaseTypes(TypeRegistry& registry)
{
    using namespace Firebase;
    constexpr const char* Module = "Tavelund.Firebase";
    RegisterIdentifying<IFirebaseService>(registry, "Tavelund.Firebase.IFirebaseService", Module, true);
    RegisterIdentifying<IFirebaseRemoteConfigService>(
        registry, "Tavelund.Firebase.IFirebaseRemoteConfigService", Module, true);
    RegisterIdentifying<IFirebaseCrashlyticsService>(
        registry, "Tavelund.Firebase.IFirebaseCrashlyticsService", Module, true);
    registry.Register<FirebaseService>("Tavelund.Firebase.FirebaseService", Module)
        .Base<CoreService>()
        .Base<IFirebaseService>()
        .Attribute(RequiredServicesAttribute { { "Tavelund.Privacy.IConsentService" } });
    registry.Register<FirebaseRemoteConfigService>("Tavelund.Firebase.FirebaseRemoteConfigService", Module)
        .Base<CoreService>()
        .Base<IFirebaseRemoteConfigService>()
        .Attribute(RequiredServicesAttribute { { "Tavelund.Firebase.IFirebaseService" } });
    registry.Register<AndroidFirebaseCrashlyticsService>("Tavelund.Firebase.AndroidFirebaseCrashlyticsService", Module)
        .Base<CoreService>()
        .Base<IFirebaseCrashlyticsService>()
        .Attribute(RequiredServicesAttribute { { "Tavelund.Firebase.IFirebaseService" } });

    registry.Register<IFirebase>("Tavelund.Firebase.IFirebase", Module).Interface();
    registry.Register<AndroidFirebase>("Tavelund.Firebase.AndroidFirebase", Module).Base<IFirebase>();
    registry.Register<IFirebaseRemoteConfig>("Tavelund.Firebase.IFirebaseRemoteConfig", Module).Interface();
    registry.Register<AndroidFirebaseRemoteConfig>("Tavelund.Firebase.AndroidFirebaseRemoteConfig", Module)
        .Base<IFirebaseRemoteConfig>();
    registry.Register<FirebaseRemoteConfigResponse>("Tavelund.Firebase.FirebaseRemoteConfigResponse", Module)
        .Attribute(JsonRecordOf<FirebaseRemoteConfigResponse>());

    registry.Register<FirebaseRemoteConfigHandler>("Tavelund.Initialization.FirebaseRemoteConfigHandler", Module)
        .Base<IRemoteConfigHandler>();
    registry.Register<FirebaseRemoteConfigConfigNode>("Tavelund.Initialization.FirebaseRemoteConfigConfigNode", Module)
        .Attribute(JsonRecordOf<FirebaseRemoteConfigConfigNode>());
}

} // namespace

void RegisterKitServiceTypes(TypeRegistry& registry)
{
    if (registry.Find<Privacy::IConsentService>()) return;
    RegisterCoreServiceTypes(registry);
    RegisterIdentifying<Privacy::IConsentService>(
        registry, "Tavelund.Privacy.IConsentService", "Tavelund.Privacy", false);
    RegisterMetadataTypes(registry);
    RegisterAdvertisingIdTypes(registry);
    RegisterFirebaseTypes(registry);
}

} // namespace Tavelund
