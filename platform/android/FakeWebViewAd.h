#pragma once

#include "platform/android/FakeJavaClass.h"

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace android {

// One of the publisher's web-view ad classes ("com.pellora.crosspromotion.WebViewBanner",
// "...WebViewInterstitial", "...WebViewRewarded"). A show is answered through the listener
// the ad set, with the scripted events, as the responder's mode says; tests also send events
// themselves, from any thread.
class FakeWebViewAd : public FakeJavaClass {
public:
    using Events = std::vector<std::pair<std::string, std::string>>;

    // `listenerFirst`: the ad sets its listener before the show call (the banner), else after it.
    FakeWebViewAd(std::string className, std::string showMethod, std::set<std::string> otherMethods, bool listenerFirst,
        Events showAnswer);

    // The events (event id, data) sent for the identifier of each show.
    void SetShowAnswer(Events events);
    // Calls the current listener's OnAdEventReceived on the calling thread; false without one.
    bool Send(const std::string& adId, const std::string& eventId, const std::string& data);
    std::string LastShownId() const;

protected:
    JavaValue OnStatic(const std::string& method, const JavaArgs& args) override;

private:
    void Answer(const std::string& adId);

    std::string showMethod;
    bool listenerFirst;
    mutable std::mutex mutex;
    std::shared_ptr<JavaObject> listener;
    std::string pendingShow;
    std::string lastShownId;
    Events showAnswer;
};

// The engine's host activity, "com.larkhaven.engine.HostActivity": currentActivity() ->
// getPackageManager() -> getLaunchIntentForPackage(name), an intent for installed packages.
class FakeHostActivity : public FakeJavaClass {
public:
    static constexpr const char* JavaClassName = "com.larkhaven.engine.HostActivity";

    FakeHostActivity();

    void SetInstalledPackages(std::set<std::string> packages);

protected:
    JavaValue OnStatic(const std::string& method, const JavaArgs& args) override;

private:
    std::optional<JavaValue> OnPackageManager(const std::string& method, const JavaArgs& args);

    std::mutex mutex;
    std::set<std::string> installed;
    std::shared_ptr<JavaObject> activity;
};

// The Java classes cross-promotion talks to. Installed beside JavaFakes, after it.
struct CrossPromoFakes {
    std::shared_ptr<FakeWebViewAd> banner;
    std::shared_ptr<FakeWebViewAd> interstitial;
    std::shared_ptr<FakeWebViewAd> rewarded;
    std::shared_ptr<FakeHostActivity> hostActivity;

    // Defines fresh fakes in the Java runtime. By default a banner show answers "shown" "true",
    // and interstitial and rewarded shows answer "shown" "true" then "hidden" "true".
    static CrossPromoFakes Install();

    void JoinAnswers() const;
};

} // namespace android
