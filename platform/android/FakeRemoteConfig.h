#pragma once

#include "platform/android/FakeJavaClass.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace android {

// "com.tavelund.firebase.remoteconfig.FirebaseRemoteConfigWrapper": "getInstance" gives the
// client, whose "initialize" answers "InitializeSucceeded", "fetch" answers "FetchSucceeded"
// (or "FetchFailed" when scripted to fail) and "getConfigEntries" lists the scripted entries.
class FakeRemoteConfig : public FakeJavaClass {
public:
    static constexpr const char* JavaClassName = "com.tavelund.firebase.remoteconfig.FirebaseRemoteConfigWrapper";

    FakeRemoteConfig();

    void SetEntries(std::map<std::string, std::string> entries);
    void SetFetchFails(bool fails);

protected:
    JavaValue OnStatic(const std::string& method, const JavaArgs& args) override;

private:
    std::optional<JavaValue> OnClient(const std::string& method, const JavaArgs& args);
    void AnswerListener(const std::string& method);
    std::shared_ptr<JavaObject> EntryList() const;

    mutable std::mutex mutex;
    std::map<std::string, std::string> entries { { "CORE_CONFIG_DIFF", "" } };
    bool fetchFails = false;
    std::shared_ptr<JavaObject> listener;
};

} // namespace android
