#pragma once

#include "kit/core/reflection/TypeRegistry.h"
#include "kit/privacy/IConsentView.h"
#include "kit/privacy/screens/ConsentRequest.h"
#include "kit/privacy/screens/ConsentScreenConfigNode.h"
#include "kit/privacy/screens/ConsentScreenNativeProxyWrapper.h"

#include "base/TaskCompletionSource.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavelund::Privacy {

// A consent view shown by the platform's native consent screen: the given states become the
// lines of a request, and the lines the screen answers decide the states. Main thread only.
class ConsentScreenBase : public IConsentView {
public:
    base::Task<ConsentViewResult> Show(std::vector<ConsentState> states) override;

    virtual Serialization::ConsentRequest PrepareConsentRequest(const Configuration::ConsentScreenConfigNode& node,
        const std::vector<ConsentState>& states, bool localized) const = 0;

    Serialization::Consent PrepareProfilingConsent(const Configuration::ConsentScreenConfigNode& node,
        const std::vector<ConsentState>& states, bool localized) const;
    Serialization::Consent PrepareAnalyticsConsent(const Configuration::ConsentScreenConfigNode& node,
        const std::vector<ConsentState>& states, bool localized) const;

    // Granted when a line of the answer grants every bit of the state's type, else Denied.
    static std::vector<ConsentState> MapResponse(
        const std::vector<ConsentState>& states, const Serialization::ConsentResponse& response);

    static void Describe(Utility::TypeRegistry& registry);

protected:
    // The translation of `key` when texts are localised, else the node's `text`.
    static std::string Text(bool localized, const std::string& key, const std::string& text);
    static std::string PrivacyPolicyUrl(const Configuration::ConsentScreenConfigNode& node);
    static std::string TermsOfServiceUrl(const Configuration::ConsentScreenConfigNode& node);
    static const ConsentState* Find(const std::vector<ConsentState>& states, ConsentType type);

private:
    std::shared_ptr<ConsentScreenNativeProxyWrapper> NativeProxy();

    std::shared_ptr<ConsentScreenNativeProxyWrapper> lazyNativeProxy_;
    std::optional<base::TaskCompletionSource<std::shared_ptr<Serialization::ConsentResponse>>> taskCompletionSource_;
};

} // namespace Tavelund::Privacy
