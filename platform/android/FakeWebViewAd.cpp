/*
 * Fakes ad classes that report through a listener, and a host activity that looks up installed
 * packages. For ads, OnStatic pairs a show with its listener in either order, Answer hands the
 * scripted events to the responder, and Send delivers them to the listener current at that time.
 * The ad's mutex guards the listener, script and identifiers, and is released before the responder
 * or listener is called.
 */
#include "platform/android/FakeWebViewAd.h"

#include "platform/android/JavaRuntime.h"

namespace android {

namespace {

std::set<std::string> With(std::set<std::string> methods, const std::string& method)
{
    methods.insert(method);
    methods.insert("SetAdEventListener");
    return methods;
}

} // namespace

// The base class is initialised first, so With copies showMethod before the member initialiser
// moves it away.
FakeWebViewAd::FakeWebViewAd(std::string className, std::string showMethod, std::set<std::string> otherMethods,
    bool listenerFirst, Events showAnswer)
    : FakeJavaClass(std::move(className), With(std::move(otherMethods), showMethod)),
      showMethod(std::move(showMethod)),
      listenerFirst(listenerFirst),
      showAnswer(std::move(showAnswer))
{
}

void FakeWebViewAd::SetShowAnswer(Events events)
{
    std::lock_guard lock(mutex);
    showAnswer = std::move(events);
}

bool FakeWebViewAd::Send(const std::string& adId, const std::string& eventId, const std::string& data)
{
    std::shared_ptr<JavaObject> target;
    {
        std::lock_guard lock(mutex);
        // Copied out so that the call below runs unlocked and the listener can call back into this
        // ad.
        target = listener;
    }
    if (!target) return false;
    target->Call("OnAdEventReceived", { adId, eventId, data });
    return true;
}

std::string FakeWebViewAd::LastShownId() const
{
    std::lock_guard lock(mutex);
    return lastShownId;
}

JavaValue FakeWebViewAd::OnStatic(const std::string& method, const JavaArgs& args)
{
    std::string answerFor;
    {
        std::lock_guard lock(mutex);
        if (method == "SetAdEventListener") {
            listener = args.at(0).As<std::shared_ptr<JavaObject>>();
            // The exchange empties pendingShow, so one show is answered once: after a show of "a",
            // the first listener set gives answerFor "a" and a second one leaves it empty.
            if (!listenerFirst) answerFor = std::exchange(pendingShow, {});
        } else if (method == showMethod) {
            lastShownId = args.at(0).As<std::string>();
            // Without listenerFirst the identifier waits for the next SetAdEventListener. Another
            // show before that overwrites it, and the earlier show gets no answer.
            if (listenerFirst)
                answerFor = lastShownId;
            else
                pendingShow = lastShownId;
        }
    }
    // Empty stands for nothing to answer, so a show with an empty identifier gets no events.
    if (!answerFor.empty()) Answer(answerFor);
    return {};
}

void FakeWebViewAd::Answer(const std::string& adId)
{
    Events events;
    {
        std::lock_guard lock(mutex);
        events = showAnswer;
    }
    // With no scripted events the responder is not asked at all, so its Error mode does not throw
    // here.
    if (events.empty()) return;
    // A weak pointer keeps a queued answer from prolonging the fake's life; if the fake is gone by
    // delivery, nothing is sent. The events are copied, so a later SetShowAnswer affects only
    // later answers.
    std::weak_ptr<FakeJavaClass> weak = weak_from_this();
    responder.Answer([weak, adId, events] {
        auto self = std::static_pointer_cast<FakeWebViewAd>(weak.lock());
        if (!self) return;
        for (const auto& [eventId, data] : events)
            self->Send(adId, eventId, data);
    });
}

FakeHostActivity::FakeHostActivity() : FakeJavaClass(JavaClassName, { "currentActivity" })
{
}

void FakeHostActivity::SetInstalledPackages(std::set<std::string> packages)
{
    std::lock_guard lock(mutex);
    installed = std::move(packages);
}

JavaValue FakeHostActivity::OnStatic(const std::string&, const JavaArgs&)
{
    std::lock_guard lock(mutex);
    // The activity is built once and reused. The package set is read at each lookup instead, so
    // SetInstalledPackages also takes effect through an activity already handed out.
    if (!activity) {
        auto packages = Client(&FakeHostActivity::OnPackageManager);
        activity = std::make_shared<FakeJavaObject>(
            "android.app.Activity", [packages](const std::string& method, const JavaArgs&) -> std::optional<JavaValue> {
                if (method == "getPackageManager") return JavaValue(packages);
                return std::nullopt;
            });
    }
    return JavaValue(activity);
}

std::optional<JavaValue> FakeHostActivity::OnPackageManager(const std::string& method, const JavaArgs& args)
{
    if (method != "getLaunchIntentForPackage") return std::nullopt;
    std::lock_guard lock(mutex);
    // A package outside the set gives an empty value, while nullopt above marks a method this
    // object does not handle.
    if (!installed.contains(args.at(0).As<std::string>())) return JavaValue();
    return JavaValue(std::make_shared<FakeJavaObject>("android.content.Intent", nullptr));
}

CrossPromoFakes CrossPromoFakes::Install()
{
    const FakeWebViewAd::Events shown { { "shown", "true" } };
    const FakeWebViewAd::Events shownThenHidden { { "shown", "true" }, { "hidden", "true" } };
    // The flag set to true makes the banner answer inside its show call; the other two answer when
    // the listener is set after the show.
    CrossPromoFakes fakes {
        std::make_shared<FakeWebViewAd>("com.pellora.crosspromotion.WebViewBanner", "ShowBanner",
            std::set<std::string> { "HideBanner", "UnloadBanner" }, true, shown),
        std::make_shared<FakeWebViewAd>("com.pellora.crosspromotion.WebViewInterstitial", "ShowInterstitial",
            std::set<std::string> {}, false, shownThenHidden),
        std::make_shared<FakeWebViewAd>("com.pellora.crosspromotion.WebViewRewarded", "ShowRewarded",
            std::set<std::string> {}, false, shownThenHidden),
        std::make_shared<FakeHostActivity>(),
    };
    for (const auto& fake : { fakes.banner, fakes.interstitial, fakes.rewarded })
        JavaRuntime::Define(fake->ClassName(), fake);
    JavaRuntime::Define(FakeHostActivity::JavaClassName, fakes.hostActivity);
    return fakes;
}

void CrossPromoFakes::JoinAnswers() const
{
    // The host activity is left out because it sends no answers through its responder.
    for (const auto& fake : { banner, interstitial, rewarded }) {
        if (fake) fake->responder.Join();
    }
}

} // namespace android
