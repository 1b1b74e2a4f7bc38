/*
 * Declares the service that implements IFacebookService on top of the social SDK. The container
 * drives it through OnInitialize and OnDeinitialize, and the SDK and the consent service call back
 * into the private handlers. Those handlers work on the config node, the listening flag and the
 * lifetime token kept at the end of the class.
 */
#pragma once

#include "kit/ads/social/FacebookConfigNode.h"
#include "kit/ads/social/IFacebookService.h"
#include "kit/core/consent/ConsentStatus.h"
#include "kit/core/consent/ConsentType.h"
#include "kit/core/container/CoreService.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <memory>

namespace Tavelund::Facebook {

// Initialises the social SDK from the "facebook" node, keeps its consent switches in line with
// the player's consent, and forwards app events, purchases, login, graph calls and sharing.
class FacebookService : public CoreService, public IFacebookService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    FacebookService();
    ~FacebookService() override;

    bool IsSdkInitialized() const override;
    bool IsLoggedIn() const override;
    void InitializeSdk() override;
    void FacebookLogin(
        const std::vector<std::string>& permissions, std::function<void(const LoginResult&)> callback) override;
    void FacebookLogin(const std::vector<std::string>& permissions, bool readPermission,
        std::function<void(const LoginResult&)> callback) override;
    void FacebookLogout() override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, std::optional<float> valueToSum, const Parameters& parameters) override;
    void LogPurchase(float value, const std::string& currency) override;
    void LogPurchase(float value, const std::string& currency, const Parameters& parameters) override;
    void LogLevelEvent(int level) override;
    void LogCompletedTutorial(const std::string& contentId, bool success) override;
    void LogSpentCreditsEvent(const std::string& contentId, const std::string& contentType, float totalValue) override;
    void GraphApiCall(const std::string& query, const std::string& httpMethod,
        std::function<void(const GraphApiResult&)> callback) override;
    void GraphApiCall(const std::string& query, const std::string& httpMethod, const Parameters& form,
        std::function<void(const GraphApiResult&)> callback) override;
    void ShareLink(const std::string& link, std::function<void(const ShareResult&)> callback) override;
    void Invite(const std::string& message, std::function<void(const InviteResult&)> callback) override;

    // The settings as read in OnInitialize; defaults before that, or when the config has no such
    // node. The reference is valid as long as the service.
    const Configuration::FacebookConfigNode& ConfigNode() const { return configNode_; }

protected:
    void OnInitialize() override;
    // Ends the consent subscription; it does nothing when none was made.
    void OnDeinitialize() override;

private:
    // Runs when the SDK reports that its start is complete, never directly from InitializeSdk.
    void OnInitComplete();
    void OnHideUnity(bool gameHidden);
    void ApplyConsents();
    // Maps one consent type to its SDK switch. Types without a switch are ignored, and so is the
    // Unknown status.
    void ApplyConsent(Privacy::ConsentType type, Privacy::ConsentStatus status);
    void OnConsentStatusChanged(Privacy::ConsentType type, Privacy::ConsentStatus status);

    // Filled before the SDK is started, because InitializeSdk copies its options from here.
    Configuration::FacebookConfigNode configNode_;
    // True while the consent service holds a delegate to this object, which is what OnDeinitialize
    // has to remove.
    bool listening_ = false;
    // Lifetime token for SDK callbacks. They keep a weak_ptr to it and test whether it still
    // exists, so it must not be shared with anything that outlives the service.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Tavelund::Facebook
