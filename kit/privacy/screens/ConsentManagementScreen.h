#pragma once

#include "kit/privacy/screens/ConsentScreenBase.h"

namespace Tavelund::Privacy {

// The screen on which the player reviews the consents later: the decided privacy and
// advertising-identifier lines ride along hidden, with links to see or remove the data.
class ConsentManagementScreen : public ConsentScreenBase {
public:
    ConsentType SupportedConsentTypes() const override { return ConsentType::All; }
    bool SupportsConsentManagement() const override { return true; }

    Serialization::ConsentRequest PrepareConsentRequest(const Configuration::ConsentScreenConfigNode& node,
        const std::vector<ConsentState>& states, bool localized) const override;

    static void Describe(Utility::TypeRegistry& registry);
};

} // namespace Tavelund::Privacy
