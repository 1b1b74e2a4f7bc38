/*
 * Hands out a client whose calls are recorded and answered from scripted entries and a scripted
 * fetch result. The listener and the script share one mutex, and initialize and fetch report to
 * the listener through the responder. The listener must be set before either call, or the call is
 * recorded but nothing is reported.
 */
#include "platform/android/FakeRemoteConfig.h"

#include <vector>

namespace android {

namespace {

constexpr const char* ListClass = "java.util.ArrayList";
constexpr const char* EntryClass = "com.tavelund.firebase.remoteconfig.ConfigEntry";

} // namespace

FakeRemoteConfig::FakeRemoteConfig() : FakeJavaClass(JavaClassName, { "getInstance" })
{
}

void FakeRemoteConfig::SetEntries(std::map<std::string, std::string> values)
{
    std::lock_guard lock(mutex);
    entries = std::move(values);
}

void FakeRemoteConfig::SetFetchFails(bool fails)
{
    std::lock_guard lock(mutex);
    fetchFails = fails;
}

JavaValue FakeRemoteConfig::OnStatic(const std::string&, const JavaArgs&)
{
    return Client(&FakeRemoteConfig::OnClient);
}

std::optional<JavaValue> FakeRemoteConfig::OnClient(const std::string& method, const JavaArgs& args)
{
    if (method == "setHostProxyListener") {
        calls.Record(method, args);
        std::lock_guard lock(mutex);
        listener = args.at(0).As<std::shared_ptr<JavaObject>>();
        return JavaValue {};
    }
    if (method == "initialize") {
        calls.Record(method, args);
        AnswerListener("InitializeSucceeded");
        return JavaValue {};
    }
    if (method == "fetch") {
        calls.Record(method, args);
        // The result is fixed at the time of the fetch, so in Later mode a SetFetchFails made
        // before delivery does not change it.
        bool fails = false;
        {
            // This lock must end before AnswerListener, which takes the same non-recursive mutex.
            std::lock_guard lock(mutex);
            fails = fetchFails;
        }
        AnswerListener(fails ? "FetchFailed" : "FetchSucceeded");
        return JavaValue {};
    }
    if (method == "getConfigEntries") {
        calls.Record(method, args);
        return JavaValue(EntryList());
    }
    return std::nullopt;
}

void FakeRemoteConfig::AnswerListener(const std::string& method)
{
    std::shared_ptr<JavaObject> target;
    {
        std::lock_guard lock(mutex);
        target = listener;
    }
    // Runs without the lock, since in Now mode the listener is called right here and may call back
    // into the client. The lambda owns its target, so replacing the listener does not redirect a
    // queued answer.
    if (target) responder.Answer([target, method] { target->Call(method, {}); });
}

std::shared_ptr<JavaObject> FakeRemoteConfig::EntryList() const
{
    // A snapshot shared with the returned object: a later SetEntries leaves it unchanged. The map
    // yields the entries in key order.
    auto list = std::make_shared<std::vector<std::shared_ptr<JavaObject>>>();
    {
        std::lock_guard lock(mutex);
        for (const auto& [key, value] : entries) {
            list->push_back(std::make_shared<FakeJavaObject>(
                EntryClass, nullptr, std::map<std::string, JavaValue> { { "key", key }, { "value", value } }));
        }
    }
    return std::make_shared<FakeJavaObject>(
        ListClass, [list](const std::string& method, const JavaArgs& args) -> std::optional<JavaValue> {
            if (method == "size") return JavaValue(static_cast<int32_t>(list->size()));
            if (method == "get") {
                auto index = args.at(0).As<int32_t>();
                // The sign is tested before the cast, which would turn -1 into a huge index. With
                // two entries, 0 and 1 pass, while -1 and 2 throw.
                if (index < 0 || static_cast<size_t>(index) >= list->size())
                    throw JavaException("java.lang.IndexOutOfBoundsException", std::to_string(index));
                return JavaValue((*list)[static_cast<size_t>(index)]);
            }
            return std::nullopt;
        });
}

} // namespace android
