/*
 * Answers requests for the privacy-policy and terms-of-service addresses in the device language.
 * OnInitialize loads the configuration node and the store identifier; after that both getters go
 * through LocalizedUrl, which chooses between the general and the localised address and then adds
 * the mobile switch if asked.
 */
#include "kit/core/services/ApplicationMetadataService.h"

#include "kit/core/container/Core.h"
#include "kit/core/reflection/TypeRegistry.h"
#include "kit/core/utility/SystemLocaleProvider.h"

#include "kit/core/reflection/ServiceAttributes.h"
#include "platform/engine/loop/Engine.h"

#include <algorithm>
#include <cctype>

namespace Tavelund::Metadata {

namespace {

// The four-iterator form of std::equal also compares lengths, so "en" matches "EN" but not
// "en-US". The casts to unsigned char are needed because std::tolower is undefined for negative
// char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// An address that already has a query takes the switch as one more parameter.
std::string WithMobileLayout(std::string url)
{
    // For example, "/terms" becomes "/terms?layout=mobile", and "/terms?v=2" becomes
    // "/terms?v=2&layout=mobile".
    url += url.find('?') == std::string::npos ? "?layout=mobile" : "&layout=mobile";
    return url;
}

} // namespace

void ApplicationMetadataService::OnInitialize()
{
    storeApplicationIdentifier = engine::App().Identifier();
    node = Core::Config()->GetDeserializedPropertyTree<ApplicationMetadataConfigNode>(
        ApplicationMetadataConfigNode::ConfigKey);
}

std::string ApplicationMetadataService::GetPrivacyPolicyUrl(bool shouldGetMobileView) const
{
    return LocalizedUrl(&LocalizedPrivacyPolicyUrls::privacyPolicyUrl, node->privacyPolicyUrl, shouldGetMobileView);
}

std::string ApplicationMetadataService::GetTermsOfServiceUrl(bool shouldGetMobileView) const
{
    return LocalizedUrl(&LocalizedPrivacyPolicyUrls::termsOfServiceUrl, node->termsOfServiceUrl, shouldGetMobileView);
}

// The member pointer says which address to take from a matching entry, so both getters share one
// search. With entries "EN" and "DE" and the device language "de", the second entry's address
// replaces ownUrl; with "fr" nothing matches and ownUrl stays.
std::string ApplicationMetadataService::LocalizedUrl(
    std::string LocalizedPrivacyPolicyUrls::*localized, const std::string& ownUrl, bool mobile) const
{
    std::string url = ownUrl;
    if (!node->localizedUrls.empty()) {
        // The language is read on every call, not stored, and only when there are entries to
        // compare it with.
        std::string language = SystemLocaleProvider::CultureInfo().TwoLetterIsoLanguageName();
        auto match = std::find_if(
            node->localizedUrls.begin(), node->localizedUrls.end(), [&](const LocalizedPrivacyPolicyUrls& entry) {
                return EqualsIgnoringCase(entry.isoLanguageCode, language);
            });
        if (match != node->localizedUrls.end()) url = (*match).*localized;
    }
    return mobile ? WithMobileLayout(std::move(url)) : url;
}

void ApplicationMetadataService::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<ApplicationMetadataService>("Tavelund.Metadata.ApplicationMetadataService", "Tavelund.Metadata")
        .Base<CoreService>()
        .Base<IApplicationMetadataService>()
        .Attribute(Initialization::RequiredServicesAttribute {});
}

} // namespace Tavelund::Metadata
