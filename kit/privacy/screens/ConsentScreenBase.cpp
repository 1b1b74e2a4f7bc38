/*
 * Shows a consent request on the platform's native screen and turns the answer into statuses. Show
 * takes a guard, finds the native bridge, reads the config node, lets the derived class build the
 * request, and waits until the bridge's callback completes the task source. A second open screen,
 * a missing bridge or an unreadable answer comes back as a result with a message, while an
 * exception from building or sending the request goes on to the awaiting caller.
 */
#include "kit/privacy/screens/ConsentScreenBase.h"

#include "kit/core/container/Core.h"
#include "kit/core/logging/Log.h"
#include "kit/core/reflection/ReflectionUtility.h"
#include "kit/core/services/IApplicationMetadataService.h"
#include "kit/privacy/views/LocalizationLookup.h"
#include "kit/privacy/views/OpenViewGuard.h"
#include "kit/privacy/views/ShortTypeName.h"

namespace Tavelund::Privacy {

using Configuration::ConsentScreenConfigNode;
using Logging::Log;
using Serialization::Consent;
using Serialization::ConsentResponse;
using Serialization::ConsentUrl;
using Utility::ReflectionUtility;

namespace {

// `state` may be null, which leaves the line not granted. Required and Hidden keep their default
// of false, so the player sees the line and can decline it.
Consent SharedLine(ConsentType type, const ConsentState* state, std::string prompt, std::string privacyPolicyUrl)
{
    Consent line;
    line.Type = type;
    line.Prompt = std::move(prompt);
    line.ConsentUrls.emplace_back(std::move(privacyPolicyUrl));
    line.Granted = state && state->ConsentStatus() == ConsentStatus::Granted;
    return line;
}

} // namespace

base::Task<ConsentViewResult> ConsentScreenBase::Show(std::vector<ConsentState> states)
{
    Log::InfoFormat("{0}::Show", ShortTypeName(*this));
    // Keyed by the dynamic type, and kept as a local of the coroutine so that it lasts through the
    // wait for the answer.
    auto open = OpenViewGuard::TryTake(typeid(*this));
    if (!open) co_return ConsentViewResult(std::string("Can't show multiple consent screens at once"));
    auto bridge = NativeProxy();
    if (!bridge) co_return ConsentViewResult(std::string("There is no consent screen on this platform."));
    // A reference into the member, so the optional must not be reset before the wait below is
    // over.
    auto& pending = taskCompletionSource_.emplace();
    auto node =
        Core::Config()->GetDeserializedPropertyTree<ConsentScreenConfigNode>(ConsentScreenConfigNode::ConfigKey);
    bool localized = node->useLocalizationModule;
    if (!Core::GetService<Metadata::IApplicationMetadataService>())
        Log::Error("ConsentScreenBase has no application metadata service: the screen shows no web addresses.");
    if (!LocalizationLookup::Find()) {
        Log::Error("There is no Localization module in the project. Check your Consent Screen Config Node.");
        localized = false;
    }
    try {
        // The callback holds its own copy of the source, so it does not depend on the member,
        // which is reset after the wait.
        bridge->RequestDisplay(PrepareConsentRequest(*node, states, localized),
            [pending](
                std::shared_ptr<ConsentResponse> response) mutable { pending.TrySetResult(std::move(response)); });
    } catch (...) {
        taskCompletionSource_.reset();
        throw;
    }
    auto response = co_await pending.GetTask();
    taskCompletionSource_.reset();
    if (!response) co_return ConsentViewResult(std::string("The consent screen's answer could not be read."));
    co_return ConsentViewResult(MapResponse(states, *response));
}

// Goes by the states asked, not the lines answered: the result has one entry per state, in the
// same order. With states Analytics and Over16YearsOld and one granted line for PrivacyPolicy |
// Over16YearsOld, Analytics becomes Denied and Over16YearsOld Granted; an empty answer denies all.
std::vector<ConsentState> ConsentScreenBase::MapResponse(
    const std::vector<ConsentState>& states, const ConsentResponse& response)
{
    std::vector<ConsentState> answered;
    for (const auto& state : states) {
        bool granted = false;
        for (const auto& line : response.Consents)
            granted = granted || (line.Granted && Covers(line.Type, state.ConsentType()));
        answered.emplace_back(state.ConsentType(), granted ? ConsentStatus::Granted : ConsentStatus::Denied);
    }
    return answered;
}

Consent ConsentScreenBase::PrepareProfilingConsent(
    const ConsentScreenConfigNode& node, const std::vector<ConsentState>& states, bool localized) const
{
    return SharedLine(ConsentType::Profiling, Find(states, ConsentType::Profiling),
        Text(localized, node.profilingPromptKey, node.profilingPrompt), PrivacyPolicyUrl(node));
}

Consent ConsentScreenBase::PrepareAnalyticsConsent(
    const ConsentScreenConfigNode& node, const std::vector<ConsentState>& states, bool localized) const
{
    return SharedLine(ConsentType::Analytics, Find(states, ConsentType::Analytics),
        Text(localized, node.analyticsPromptKey, node.analyticsPrompt), PrivacyPolicyUrl(node));
}

std::string ConsentScreenBase::Text(bool localized, const std::string& key, const std::string& text)
{
    if (!localized) return text;
    auto getString = LocalizationLookup::Find();
    return getString ? getString(key) : text;
}

std::string ConsentScreenBase::PrivacyPolicyUrl(const ConsentScreenConfigNode& node)
{
    auto metadata = Core::GetService<Metadata::IApplicationMetadataService>();
    return metadata ? metadata->GetPrivacyPolicyUrl(node.useMobileLayoutForWebPages) : std::string();
}

std::string ConsentScreenBase::TermsOfServiceUrl(const ConsentScreenConfigNode& node)
{
    auto metadata = Core::GetService<Metadata::IApplicationMetadataService>();
    return metadata ? metadata->GetTermsOfServiceUrl(node.useMobileLayoutForWebPages) : std::string();
}

// Compares whole values, not bits: a state of a combined type is not found under one of its parts.
// The pointer leads into `states` and lasts no longer than that vector.
const ConsentState* ConsentScreenBase::Find(const std::vector<ConsentState>& states, ConsentType type)
{
    for (const auto& state : states) {
        if (state.ConsentType() == type) return &state;
    }
    return nullptr;
}

std::shared_ptr<ConsentScreenNativeProxyWrapper> ConsentScreenBase::NativeProxy()
{
    if (lazyNativeProxy_) return lazyNativeProxy_;
    for (const auto* type :
        ReflectionUtility::GetInheritingTypes(ReflectionUtility::TypeOf<ConsentScreenNativeProxyWrapper>())) {
        // The assignment is intended: the first type that yields an instance is kept for later
        // calls. After a failed search the member stays empty, so the next Show searches again.
        if ((lazyNativeProxy_ = ReflectionUtility::CreateInstance<ConsentScreenNativeProxyWrapper>(type)))
            return lazyNativeProxy_;
    }
    Log::ErrorFormat(
        "{0} found no {1} to show the consent screen with.", ShortTypeName(*this), "ConsentScreenNativeProxyWrapper");
    return nullptr;
}

void ConsentScreenBase::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<ConsentScreenNativeProxyWrapper>(
        "Tavelund.Privacy.ConsentScreenNativeProxyWrapper", "Tavelund.Privacy");
    registry.Register<ConsentScreenBase>("Tavelund.Privacy.ConsentScreenBase", "Tavelund.Privacy").Base<IConsentView>();
    registry
        .Register<Configuration::ConsentScreenConfigNode>(
            "Tavelund.Privacy.Configuration.ConsentScreenConfigNode", "Tavelund.Privacy")
        .Attribute(Tavelund::Serialization::Json::JsonRecordOf<Configuration::ConsentScreenConfigNode>());
}

} // namespace Tavelund::Privacy
