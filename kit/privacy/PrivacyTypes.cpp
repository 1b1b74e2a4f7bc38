#include "kit/privacy/PrivacyTypes.h"

#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/privacy/ConsentService.h"
#include "kit/privacy/PrefsConsentStatusData.h"
#include "kit/privacy/screens/AndroidConsentScreenNativeProxyWrapper.h"
#include "kit/privacy/screens/ConsentManagementScreen.h"
#include "kit/privacy/screens/ConsentScreen.h"
#include "kit/privacy/views/AdvertisingIdentifierConsentView.h"
#include "kit/privacy/views/PrivacyPolicyView.h"
#include "kit/privacy/views/PrivacyPolicyViewController.h"

namespace Tavelund::Privacy {

using namespace Initialization;

namespace {

constexpr const char* Module = "Tavelund.Privacy";

// Of the services the consent service starts after, those this program has.
std::vector<std::string> PresentServices(const Utility::TypeRegistry& registry)
{
    std::vector<std::string> present;
    for (const char* name : { "Tavelund.Metadata.IApplicationMetadataService", "Tavelund.Data.IDataService",
             "Tavelund.Localization.ILocalizationService" }) {
        if (registry.Find(name)) present.emplace_back(name);
    }
    return present;
}

} // namespace

void RegisterPrivacyTypes(Utility::TypeRegistry& registry)
{
    if (registry.Find<ConsentService>()) return;
    registry.Register<IConsentView>("Tavelund.Privacy.IConsentView", Module).Interface();
    ConsentScreenBase::Describe(registry);
    ConsentScreen::Describe(registry);
    ConsentManagementScreen::Describe(registry);
    Android::AndroidConsentScreenNativeProxyWrapper::Describe(registry);
    PrivacyPolicyView::Describe(registry);
    AdvertisingIdentifierConsentView::Describe(registry);
    registry.Register<Data::IConsentStatusData>("Tavelund.Privacy.Data.IConsentStatusData", Module).Interface();
    registry.Register<Data::PrefsConsentStatusData>("Tavelund.Privacy.Data.PrefsConsentStatusData", Module)
        .Base<Data::IConsentStatusData>();
    registry.Register<Configuration::ConsentConfigNode>("Tavelund.Privacy.Configuration.ConsentConfigNode", Module)
        .Attribute(Serialization::Json::JsonRecordOf<Configuration::ConsentConfigNode>());
    registry.Register<ConsentService>("Tavelund.Privacy.ConsentService", Module)
        .Base<CoreService>()
        .Base<IConsentService>()
        .Attribute(InitializeAfterServicesAttribute { PresentServices(registry) });
}

void RegisterPrivacyComponents(engine::ComponentRegistry& registry)
{
    PrivacyPolicyViewController::Describe(registry);
}

} // namespace Tavelund::Privacy
