#pragma once

#include "kit/privacy/screens/ConsentScreenBase.h"

namespace Tavelund::Privacy {

// The first-run consent screen: profiling, analytics, and one required line for the privacy
// policy with the age confirmation.
class ConsentScreen : public ConsentScreenBase {
public:
    ConsentType SupportedConsentTypes() const override
    {
        return ConsentType::PrivacyPolicy | ConsentType::Analytics | ConsentType::Profiling |
            ConsentType::Over16YearsOld;
    }
    bool SupportsConsentManagement() const override { return false; }

    Serialization::ConsentRequest PrepareConsentRequest(const Configuration::ConsentScreenConfigNode& node,
        const std::vector<ConsentState>& states, bool localized) const override;

    static void Describe(Utility::TypeRegistry& registry);
};

} // namespace Tavelund::Privacy
