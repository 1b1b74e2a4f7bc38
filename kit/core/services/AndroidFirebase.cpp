/*
 * Forwards analytics events, user data and consent to a Java class and emits a trace entry for
 * each event and consent change. Initialize opens the class, asks for the app instance id through
 * a listener, and starts following consent, either at once or when the kit has started. Later
 * calls go through Send, which turns Java exceptions into log lines, so callers do not see them.
 * Deinitialize undoes the start and allows another.
 */
#include "kit/core/services/AndroidFirebase.h"

#include "kit/core/container/Core.h"
#include "kit/core/logging/Log.h"
#include "kit/core/reflection/TypeRegistry.h"

#include "platform/android/IdentifierMask.h"
#include "platform/android/JavaBundle.h"
#include "platform/android/JavaProxy.h"
#include "platform/engine/loop/Prefs.h"
#include "platform/engine/loop/Trace.h"
#include "platform/engine/objects/Object.h"

#include <nlohmann/json.hpp>

namespace Tavelund::Firebase {

using Logging::Log;

namespace {

using CoreHandler = base::Delegate<void()>;

// Picks the typed put method by the alternative the variant holds: an int32_t of 5 goes to putInt,
// an int64_t of 5 to putLong. The last branch takes whatever is left as a string, so a new
// alternative in EventParameterValue needs a branch of its own unless putString can take it.
void Put(android::JavaObjectRef& bundle, const std::string& key, const EventParameterValue& value)
{
    std::visit(
        [&](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, int32_t>)
                bundle.Call("putInt", key, held);
            else if constexpr (std::is_same_v<T, int64_t>)
                bundle.Call("putLong", key, held);
            else if constexpr (std::is_same_v<T, float>)
                bundle.Call("putFloat", key, held);
            else if constexpr (std::is_same_v<T, double>)
                bundle.Call("putDouble", key, held);
            else if constexpr (std::is_same_v<T, bool>)
                bundle.Call("putBoolean", key, held);
            else
                bundle.Call("putString", key, held);
        },
        value);
}

// Builds a JSON object with one field per parameter, keeping numbers and booleans as such. No
// parameters give an empty object, not null.
nlohmann::json TraceOf(const EventParameters& parameters)
{
    auto fields = nlohmann::json::object();
    // The key is captured by an initializer because a C++17 lambda cannot capture a structured
    // binding directly.
    for (const auto& [key, value] : parameters)
        std::visit([&, key = key](const auto& held) { fields[key] = held; }, value);
    return fields;
}

} // namespace

// The core's event would otherwise keep a handler bound to a destroyed object.
AndroidFirebase::~AndroidFirebase()
{
    StopWaitingForCore();
}

// For the event "level_up" the key is "event_level_up_tracked". Changing this form would make
// events already marked count as unsent.
std::string AndroidFirebase::TrackedEventKey(const std::string& name)
{
    return "event_" + name + "_tracked";
}

// A Java failure is logged and does not stop the start: consent is still followed and
// isInitialized is still set.
void AndroidFirebase::Initialize()
{
    if (isInitialized) return;
    try {
        analyticsClass.emplace(FirebaseAnalyticsJavaClass);
        client = android::JavaObjectRef(
            analyticsClass->CallStatic("getInstance").As<std::shared_ptr<android::JavaObject>>());
        auto listener = std::make_shared<android::JavaProxy>(ListenerInterface);
        // The id is read from the Java arguments before posting, so the main-thread task carries
        // only a plain string. It then goes to the registered service rather than straight to this
        // object.
        listener->On("AppInstanceIdReceived", [link = mainThread.GetLink()](const android::JavaArgs& args) {
            auto id = args.at(0).As<std::string>();
            link.Post([id] {
                if (auto service = Core::GetService<IFirebaseService>()) service->SetAppInstanceId(id);
            });
        });
        // The listener has to be in place before the id is asked for, because the answer comes
        // through it.
        client.Call("setHostProxyListener", listener);
        client.Call("getAppInstanceId");
    } catch (const android::JavaException& error) {
        Log::ErrorFormat("AndroidFirebase could not start the analytics client: {0}", error.what());
    }
    // A kit that is already running gives no start to wait for, so consent is followed at once.
    if (Core::IsInitialized())
        consent.Start("AndroidFirebase");
    else
        Core::InitializationSucceeded += CoreHandler::Bind<&AndroidFirebase::OnCoreInitialized>(this);
    isInitialized = true;
}

// Consent is stopped before the class is reset; otherwise a status change could reach Send, which
// would open the class again. The app instance id and the last consent are kept.
void AndroidFirebase::Deinitialize()
{
    StopWaitingForCore();
    consent.Stop();
    client.Dispose();
    analyticsClass.reset();
    isInitialized = false;
}

void AndroidFirebase::OnCoreInitialized()
{
    // Unsubscribes first, so that one start of the kit begins following consent once.
    StopWaitingForCore();
    consent.Start("AndroidFirebase");
}

// The delegate built here must compare equal to the one added in Initialize, which holds for the
// same method and object. This also runs when nothing was subscribed, so the removal has to
// tolerate a missing handler.
void AndroidFirebase::StopWaitingForCore()
{
    Core::InitializationSucceeded -= CoreHandler::Bind<&AndroidFirebase::OnCoreInitialized>(this);
}

void AndroidFirebase::LogEvent(const std::string& name)
{
    // Traced before sending, so the trace has the event even if the Java call fails.
    Trace(name, nullptr);
    Send("logEvent", { name });
}

void AndroidFirebase::LogEvent(const std::string& name, const EventParameters& parameters)
{
    Trace(name, &parameters);
    // This guards the building of the bundle; Send handles the exceptions of its own call. If one
    // parameter cannot be put, the whole event is dropped.
    try {
        auto bundle = android::JavaObjectRef::New(android::JavaBundle::JavaClassName);
        for (const auto& [key, value] : parameters)
            Put(bundle, key, value);
        Send("logEvent", { name, bundle.Object() });
    } catch (const android::JavaException& error) {
        Log::ErrorFormat("AndroidFirebase could not log event '{0}': {1}", name, error.what());
    }
}

void AndroidFirebase::LogEventOnce(const std::string& name)
{
    auto key = TrackedEventKey(name);
    if (engine::Prefs().GetInt(key) != 0) return;
    // Marked before sending, which makes this at most once: an event whose Java call fails is not
    // sent again by a later call.
    engine::Prefs().SetInt(key, 1);
    LogEvent(name);
}

void AndroidFirebase::SetConsent(bool granted)
{
    // Remembered before the Java call, so events traced from here on carry this answer even when
    // the call fails.
    consentSent = granted;
    engine::Trace::Emit("analytics.consent", { { "granted", granted } });
    Send("setConsent", { granted });
}

void AndroidFirebase::SetUserId(const std::string& userId)
{
    Send("setUserId", { android::JavaValue::Masked(userId) });
}

void AndroidFirebase::SetUserPropertyString(const std::string& name, const std::string& value)
{
    Send("setUserProperty", { name, value });
}

// Opens the class on demand, so calls made before Initialize or after Deinitialize still go out.
// If opening fails, the error is logged and the next call tries again.
void AndroidFirebase::Send(const std::string& method, const android::JavaArgs& args)
{
    try {
        if (!analyticsClass) analyticsClass.emplace(FirebaseAnalyticsJavaClass);
        analyticsClass->CallStaticWith(method, args);
    } catch (const android::JavaException& error) {
        Log::ErrorFormat("AndroidFirebase {0} failed: {1}", method, error.what());
    }
}

// The consent the analytics client was last given travels with each event, so a trace shows
// which events it may collect.
void AndroidFirebase::Trace(const std::string& name, const EventParameters* parameters) const
{
    // Three states are told apart: no consent sent yet gives "Unknown", true gives "Granted" and
    // false gives "Denied".
    nlohmann::json fields { { "name", name },
        { "consent", consentSent ? (*consentSent ? "Granted" : "Denied") : "Unknown" } };
    // An event logged without parameters has no such field, while an empty parameter map gives an
    // empty object.
    if (parameters) fields["parameters"] = TraceOf(*parameters);
    engine::Trace::Emit("analytics.event", fields);
}

void AndroidFirebase::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<AndroidFirebase>("Tavelund.Firebase.AndroidFirebase", "Tavelund.Firebase").Base<IFirebase>();
}

} // namespace Tavelund::Firebase
