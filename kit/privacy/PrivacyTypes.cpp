/*
 * Adds the privacy types to the type registry and, through a separate function, the engine
 * component to the component registry. Base types go in before the types that name them as a base.
 */
#include "kit/privacy/PrivacyTypes.h"

#include "kit/privacy/ConsentService.h"
#include "kit/privacy/PrefsConsentStatusData.h"
#include "kit/privacy/screens/AndroidConsentScreenNativeProxyWrapper.h"
#include "kit/privacy/screens/ConsentManagementScreen.h"
#include "kit/privacy/screens/ConsentScreen.h"
#include "kit/privacy/views/AdvertisingIdentifierConsentView.h"
#include "kit/privacy/views/PrivacyPolicyView.h"
#include "kit/privacy/views/PrivacyPolicyViewController.h"

namespace Tavelund::Privacy {

void RegisterPrivacyTypes(Utility::TypeRegistry& registry)
{
    // ConsentService is registered last, so finding it means that an earlier call got to the end
    // and there is nothing left to add.
    if (registry.Find<ConsentService>()) return;
    IConsentView::Describe(registry);
    ConsentScreenBase::Describe(registry);
    ConsentScreen::Describe(registry);
    ConsentManagementScreen::Describe(registry);
    // Its base, ConsentScreenNativeProxyWrapper, has no line of its own here:
    // ConsentScreenBase::Describe registers it.
    Android::AndroidConsentScreenNativeProxyWrapper::Describe(registry);
    PrivacyPolicyView::Describe(registry);
    AdvertisingIdentifierConsentView::Describe(registry);
    Data::IConsentStatusData::Describe(registry);
    Data::PrefsConsentStatusData::Describe(registry);
    Configuration::ConsentConfigNode::Describe(registry);
    ConsentService::Describe(registry);
}

void RegisterPrivacyComponents(engine::ComponentRegistry& registry)
{
    PrivacyPolicyViewController::Describe(registry);
}

} // namespace Tavelund::Privacy
