#pragma once

#include "kit/core/reflection/TypeRegistry.h"
#include "kit/privacy/IConsentView.h"
#include "kit/privacy/views/PrivacyPolicyViewController.h"

#include "platform/engine/objects/Ref.h"

#include "base/TaskCompletionSource.h"

#include <optional>
#include <string>

namespace Tavelund::Privacy {

// The Java popup with the terms of service and the privacy policy: its closing, the only answer
// it has, grants every type it was asked for. Main thread only.
class PrivacyPolicyView : public IConsentView {
public:
    static constexpr const char* ProxyObjectName = "core_default_pp_tos_view";
    static constexpr const char* JavaClassName = "com.pellora.privacy.PrivacyPopup";

    ConsentType SupportedConsentTypes() const override
    {
        return ConsentType::PrivacyPolicy | ConsentType::Analytics | ConsentType::Profiling |
            ConsentType::Over16YearsOld;
    }
    bool SupportsConsentManagement() const override { return false; }
    base::Task<ConsentViewResult> Show(std::vector<ConsentState> states) override;

    static void ConfigureTosAndPrivacyPolicyPopup(bool pauseGame);
    static void ShowTosAndPrivacyPolicyPopup(const std::string& title, const std::string& description,
        const std::string& termsOfServiceLabel, const std::string& privacyPolicyLabel,
        const std::string& acknowledgeLabel, const std::string& termsOfServiceUrl, const std::string& privacyPolicyUrl,
        const std::string& cancelMessage);

    static void Describe(Utility::TypeRegistry& registry);

private:
    void OnPopupClosed();
    void Unsubscribe();

    std::optional<base::TaskCompletionSource<>> taskCompletionSource_;
    // Kept from Show: the close must not depend on the named proxy still being there.
    engine::Ref<PrivacyPolicyViewController> controller_;
};

} // namespace Tavelund::Privacy
