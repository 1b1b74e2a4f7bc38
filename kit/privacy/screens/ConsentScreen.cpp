/*
 * Builds the request for the first question to the player: profiling and analytics lines when
 * their states are given, then one required line for privacy policy and age together. The base
 * class shows it and reads the answer; as the joint line carries both type bits, granting it
 * settles both states.
 */
#include "kit/privacy/screens/ConsentScreen.h"

namespace Tavelund::Privacy {

using Serialization::Consent;
using Serialization::ConsentRequest;

ConsentRequest ConsentScreen::PrepareConsentRequest(
    const Configuration::ConsentScreenConfigNode& node, const std::vector<ConsentState>& states, bool localized) const
{
    ConsentRequest request;
    if (Find(states, ConsentType::Profiling))
        request.Consents.push_back(PrepareProfilingConsent(node, states, localized));
    if (Find(states, ConsentType::Analytics))
        request.Consents.push_back(PrepareAnalyticsConsent(node, states, localized));
    const ConsentState* privacy = nullptr;
    for (const auto& state : states) {
        // The first match in list order sets the line's initial choice, and one match is enough to
        // add the line.
        if (state.ConsentType() == ConsentType::PrivacyPolicy || state.ConsentType() == ConsentType::Over16YearsOld) {
            privacy = &state;
            break;
        }
    }
    if (privacy) {
        Consent line;
        // Both bits are set even if only one of the two states was passed; MapResponse answers
        // just the states it was given, so the extra bit adds no result.
        line.Type = ConsentType::PrivacyPolicy | ConsentType::Over16YearsOld;
        line.Required = true;
        line.Prompt = Text(localized, node.over16YoTosPpPromptKey, node.over16YoTosPpPrompt);
        line.ConsentUrls.emplace_back(
            Text(localized, node.tosButtonLabelKey, node.termsOfServiceButtonLabel), TermsOfServiceUrl(node));
        line.ConsentUrls.emplace_back(
            Text(localized, node.ppButtonLabelKey, node.privacyPolicyButtonLabel), PrivacyPolicyUrl(node));
        line.Granted = privacy->ConsentStatus() == ConsentStatus::Granted;
        request.Consents.push_back(std::move(line));
    }
    request.Body = Text(localized, node.requestHtmlBodyKey, node.requestHtmlBody);
    request.ConfirmButtonTitle = Text(localized, node.playButtonLabelKey, node.playButtonLabel);
    request.PauseGame = node.pauseGameWhenDisplayingConsentScreen;
    return request;
}

void ConsentScreen::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<ConsentScreen>("Tavelund.Privacy.ConsentScreen", "Tavelund.Privacy").Base<ConsentScreenBase>();
}

} // namespace Tavelund::Privacy
