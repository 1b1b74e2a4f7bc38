/*
 * Declares what game code can ask of the social SDK: start it, log in and out, report events and
 * purchases, and make graph, share and invite calls. Starting is asynchronous and ends in an
 * event, while single requests answer through the callback passed with them. The results share the
 * FacebookResult fields, so Succeeded() tells a completed request from a cancelled or failed one.
 */
#pragma once

#include "base/Event.h"
#include "kit/ads/social/FacebookResults.h"
#include "kit/core/container/ICoreService.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tavelund::Facebook {

// The kit's wrapper of the social SDK. Main thread.
class IFacebookService : public virtual ICoreService {
public:
    using Parameters = std::map<std::string, std::string>;

    // Raised after the consents have been applied and the app activated, so listeners can use the
    // SDK right away.
    base::Event<> SdkInitialized;
    // Raised when the SDK hides the game to show its own view; a place to pause. ViewClosed
    // follows when the game is shown again.
    base::Event<> ViewWillShow;
    base::Event<> ViewClosed;

    virtual bool IsSdkInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void InitializeSdk() = 0;
    // Asks for read permissions; the overload below can ask for publish permissions by passing
    // false.
    virtual void FacebookLogin(
        const std::vector<std::string>& permissions, std::function<void(const LoginResult&)> callback) = 0;
    virtual void FacebookLogin(const std::vector<std::string>& permissions, bool readPermission,
        std::function<void(const LoginResult&)> callback) = 0;
    virtual void FacebookLogout() = 0;
    virtual void LogEvent(const std::string& name) = 0;
    // An empty valueToSum sends the event without a value, which is different from sending 0.
    virtual void LogEvent(const std::string& name, std::optional<float> valueToSum, const Parameters& parameters) = 0;
    virtual void LogPurchase(float value, const std::string& currency) = 0;
    virtual void LogPurchase(float value, const std::string& currency, const Parameters& parameters) = 0;
    virtual void LogLevelEvent(int level) = 0;
    virtual void LogCompletedTutorial(const std::string& contentId, bool success) = 0;
    virtual void LogSpentCreditsEvent(
        const std::string& contentId, const std::string& contentType, float totalValue) = 0;
    virtual void GraphApiCall(const std::string& query, const std::string& httpMethod,
        std::function<void(const GraphApiResult&)> callback) = 0;
    // The form entries are sent along with the request; the overload above sends none.
    virtual void GraphApiCall(const std::string& query, const std::string& httpMethod, const Parameters& form,
        std::function<void(const GraphApiResult&)> callback) = 0;
    virtual void ShareLink(const std::string& link, std::function<void(const ShareResult&)> callback) = 0;
    virtual void Invite(const std::string& message, std::function<void(const InviteResult&)> callback) = 0;
};

} // namespace Tavelund::Facebook
