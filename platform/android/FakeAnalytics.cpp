/*
 * Stands in for the analytics class. Static calls are recorded by the base class, and Consent and
 * LoggedEvents read them back from that log. getInstance gives a client whose calls arrive in
 * OnClient, where a listener must be set before an app instance id can be delivered.
 */
#include "platform/android/FakeAnalytics.h"

namespace android {

FakeAnalytics::FakeAnalytics()
    : FakeJavaClass(JavaClassName, { "getInstance", "logEvent", "setConsent", "setUserId", "setUserProperty" })
{
}

void FakeAnalytics::SetAppInstanceId(std::string id)
{
    std::lock_guard lock(mutex);
    appInstanceId = std::move(id);
}

// Read from the call log and not from a stored flag: after setConsent(true) and then
// setConsent(false) it gives false.
std::optional<bool> FakeAnalytics::Consent() const
{
    auto consents = calls.Of("setConsent");
    if (consents.empty()) return std::nullopt;
    return consents.back().args.at(0).As<bool>();
}

// Repeated events stay in the list, so logging "start" twice gives two entries.
std::vector<std::string> FakeAnalytics::LoggedEvents() const
{
    std::vector<std::string> names;
    for (const auto& call : calls.Of("logEvent"))
        names.push_back(call.args.at(0).As<std::string>());
    return names;
}

JavaValue FakeAnalytics::OnStatic(const std::string& method, const JavaArgs&)
{
    if (method == "getInstance") return Client(&FakeAnalytics::OnClient);
    // The other listed methods return null; recording them is all they need.
    return {};
}

// Client calls do not pass through CallStatic, so each handled branch records its own call.
std::optional<JavaValue> FakeAnalytics::OnClient(const std::string& method, const JavaArgs& args)
{
    if (method == "setHostProxyListener") {
        calls.Record(method, args);
        std::lock_guard lock(mutex);
        listener = args.at(0).As<std::shared_ptr<JavaObject>>();
        return JavaValue {};
    }
    if (method == "getAppInstanceId") {
        calls.Record(method, args);
        std::shared_ptr<JavaObject> target;
        JavaValue id;
        {
            std::lock_guard lock(mutex);
            target = listener;
            id = JavaValue::Masked(appInstanceId);
        }
        // Without a listener the request is recorded but gets no answer. The call uses copies
        // taken under the lock, so the listener may call back into this fake.
        if (target) responder.Answer([target, id] { target->Call("AppInstanceIdReceived", { id }); });
        return JavaValue {};
    }
    // No value means an unknown method, which the client object passes to its base class; an empty
    // JavaValue above means handled, with null as the result.
    return std::nullopt;
}

} // namespace android
