#pragma once

#include "kit/privacy/IConsentView.h"

namespace Tavelund::Privacy {

// Stand-in for the consent screens, for the command-line demo: answers every state it is shown
// with one status chosen by the host (Granted unless set), at once.
class ScriptedConsentView : public IConsentView {
public:
    static void SetAnswer(ConsentStatus status);
    static ConsentStatus Answer();

    ConsentType SupportedConsentTypes() const override { return ConsentType::All; }
    bool SupportsConsentManagement() const override { return true; }
    base::Task<ConsentViewResult> Show(std::vector<ConsentState> states) override;
};

} // namespace Tavelund::Privacy
