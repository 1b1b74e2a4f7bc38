/*
 * Declares a scriptable social SDK that the code under test reaches through Agent(), while tests
 * replace it with Install() and drive it through its public members. Requests end up in the call
 * log, answers leave through the dispatcher, and the remaining state is a few flags that the
 * getters expose.
 */
#pragma once

#include "platform/sdk/SdkCallLog.h"
#include "platform/sdk/SdkDispatcher.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

struct SocialInitOptions {
    std::string appId;
    std::string clientToken;
    bool cookie = true;
    bool logging = false;
    bool status = true;
    bool xfbml = false;
    bool frictionlessRequests = true;
    std::string locale = "en_US";
    // Both callbacks are optional; an empty one is skipped. Those of the first Init stay in use
    // for the life of the object.
    std::function<void(bool gameHidden)> onHideUnity;
    std::function<void()> onInitComplete;
};

// What a login, graph call, share or invitation answers.
struct SocialResult {
    bool cancelled = false;
    std::string error;
    // JSON text, such as {"postId":"1"} for a shared link.
    std::string rawResult;
};

using SocialCallback = std::function<void(const SocialResult&)>;

// Stand-in of the social SDK: records every call and completes its initialisation on the main
// thread in a later frame (or never, when told to hold it).
class SocialSdk {
public:
    static constexpr const char* Name = "social";

    static SocialSdk& Agent();
    static std::shared_ptr<SocialSdk> Install();

    SdkCallLog calls { Name };
    SdkDispatcher dispatcher;
    // Read only inside Init, so set it beforehand. Clearing it later does not release a held
    // initialisation; CompleteInitialization does.
    bool holdInitialization = false;

    void Init(SocialInitOptions options);
    bool IsInitialized() const { return initialized_; }
    bool IsLoggedIn() const { return loggedIn_; }
    void ActivateApp();
    void SetAutoLogAppEventsEnabled(bool enabled);
    void SetAdvertiserTrackingEnabled(bool enabled);
    void SetDataProcessingOptions(const std::vector<std::string>& options);
    void LogAppEvent(
        const std::string& name, std::optional<float> valueToSum, const std::map<std::string, std::string>& parameters);
    void LogPurchase(float value, const std::string& currency, const std::map<std::string, std::string>& parameters);
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, SocialCallback callback);
    void LogInWithPublishPermissions(const std::vector<std::string>& permissions, SocialCallback callback);
    void LogOut();
    void API(const std::string& query, const std::string& method, const std::map<std::string, std::string>& form,
        SocialCallback callback);
    void ShareLink(
        const std::string& link, const std::string& title, const std::string& description, SocialCallback callback);
    void AppRequest(const std::string& message, SocialCallback callback);

    // Scripting: completes a held initialisation now; hides or shows the game.
    void CompleteInitialization();
    void HideGame(bool hidden);

    // Empty until the setter is first called, which lets a test tell "never set" from "set to
    // false".
    std::optional<bool> AutoLogAppEvents() const { return autoLog_; }
    std::optional<bool> AdvertiserTracking() const { return advertiserTracking_; }
    std::vector<std::string> LoggedEvents() const;

private:
    void Answer(SocialCallback callback, SocialResult result);

    SocialInitOptions options_;
    // The two flags are never true together: Init raises initializing_, and completion swaps it
    // for initialized_.
    bool initialized_ = false;
    bool initializing_ = false;
    bool loggedIn_ = false;
    std::optional<bool> autoLog_;
    std::optional<bool> advertiserTracking_;
    // Only its lifetime matters, not its value: posted callbacks hold it weakly and do nothing
    // once it has expired. As the last member it is destroyed first, before the dispatcher joins
    // its threads.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace sdk
