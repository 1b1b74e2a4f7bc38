/*
 * Builds the request for reviewing consents that were asked before. Lines have a fixed order
 * whatever the order of the states: profiling, analytics, the hidden lines, then two links.
 * ConsentScreenBase sends the request and maps the answer back by type, so the hidden lines carry
 * their types through the screen, while the link lines keep the type None and decide nothing.
 */
#include "kit/privacy/screens/ConsentManagementScreen.h"

namespace Tavelund::Privacy {

using Serialization::Consent;
using Serialization::ConsentRequest;

namespace {

// A state that no answered line grants becomes Denied in MapResponse, so a type the player is not
// shown still needs a line.
Consent HiddenLine(ConsentType type, bool required, bool granted)
{
    Consent line;
    line.Type = type;
    line.Required = required;
    line.Hidden = true;
    line.Granted = granted;
    return line;
}

Consent LinkLine(std::string prompt, std::string privacyPolicyUrl)
{
    Consent line;
    line.Prompt = std::move(prompt);
    line.ConsentUrls.emplace_back(std::move(privacyPolicyUrl));
    return line;
}

} // namespace

ConsentRequest ConsentManagementScreen::PrepareConsentRequest(
    const Configuration::ConsentScreenConfigNode& node, const std::vector<ConsentState>& states, bool localized) const
{
    ConsentRequest request;
    if (Find(states, ConsentType::Profiling))
        request.Consents.push_back(PrepareProfilingConsent(node, states, localized));
    if (Find(states, ConsentType::Analytics))
        request.Consents.push_back(PrepareAnalyticsConsent(node, states, localized));
    if (Find(states, ConsentType::PrivacyPolicy) || Find(states, ConsentType::Over16YearsOld))
        request.Consents.push_back(HiddenLine(ConsentType::PrivacyPolicy | ConsentType::Over16YearsOld, true, true));
    // The current status travels along: Granted is sent as true, any other status as false.
    if (const auto* advertisingId = Find(states, ConsentType::AdvertisingIdentifier)) {
        request.Consents.push_back(HiddenLine(
            ConsentType::AdvertisingIdentifier, false, advertisingId->ConsentStatus() == ConsentStatus::Granted));
    }
    auto privacyPolicyUrl = PrivacyPolicyUrl(node);
    request.Consents.push_back(
        LinkLine(Text(localized, node.modifyMyDataPromptKey, node.modifyMyDataPrompt), privacyPolicyUrl));
    request.Consents.push_back(
        LinkLine(Text(localized, node.removeMyDataPromptKey, node.removeMyDataPrompt), privacyPolicyUrl));
    request.Body = Text(localized, node.managementHtmlBodyKey, node.managementHtmlBody);
    request.ConfirmButtonTitle = Text(localized, node.saveButtonLabelKey, node.saveButtonLabel);
    request.PauseGame = node.pauseGameWhenDisplayingConsentScreen;
    return request;
}

void ConsentManagementScreen::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<ConsentManagementScreen>("Tavelund.Privacy.ConsentManagementScreen", "Tavelund.Privacy")
        .Base<ConsentScreenBase>();
}

} // namespace Tavelund::Privacy
