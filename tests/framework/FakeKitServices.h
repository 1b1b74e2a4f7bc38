#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/boot/KitService.h"
#include "kit/core/services/IFirebaseRemoteConfigService.h"
#include "kit/core/services/IFirebaseService.h"

namespace frameworktest {

// The kit's remote configuration as the framework sees it: fetches wait until the test answers.
class FakeRemoteConfig : public Tavelund::Firebase::IFirebaseRemoteConfigService {
public:
    bool IsInitialized() const override { return true; }
    void Initialize() override { }
    void Deinitialize() override { }
    base::Event<>& FirebaseRemoteConfigInitializedSuccessful() override { return initialized_; }
    base::Event<const Tavelund::Firebase::RemoteConfigValues&>& RemoteConfigLoadingSucceeded() override
    {
        return succeeded_;
    }
    base::Event<>& RemoteConfigLoadingFailed() override { return failed_; }
    bool IsRemoteConfigInitialized() const override { return true; }
    bool IsRemoteConfigLoaded() const override { return loaded_; }
    const Tavelund::Firebase::RemoteConfigValues& RemoteConfig() const override { return values; }
    void FetchRemoteConfig() override { ++fetches; }

    void Succeed(Tavelund::Firebase::RemoteConfigValues next)
    {
        // Values and flag are set before the event goes out, so a listener that asks
        // RemoteConfig() or IsRemoteConfigLoaded() from its callback sees the new state.
        values = std::move(next);
        loaded_ = true;
        succeeded_.Raise(values);
    }
    // Leaves values and loaded_ alone: a failure after an earlier success still reports the old
    // configuration as loaded.
    void Fail() { failed_.Raise(); }

    Tavelund::Firebase::RemoteConfigValues values;
    int fetches = 0;

private:
    // No method of this class raises it; readiness is told by IsInitialized and
    // IsRemoteConfigInitialized, which answer true from construction.
    base::Event<> initialized_;
    base::Event<const Tavelund::Firebase::RemoteConfigValues&> succeeded_;
    base::Event<> failed_;
    bool loaded_ = false;
};

// The kit's analytics: records every event with its parameters as texts.
class FakeAnalytics : public Tavelund::Firebase::IFirebaseService {
public:
    struct Logged {
        std::string name;
        Tavelund::Firebase::EventParameters parameters;
        std::string Text(const std::string& parameter) const
        {
            auto found = parameters.find(parameter);
            // std::get throws std::bad_variant_access if the parameter is not held as a text.
            return found == parameters.end() ? "<none>" : std::get<std::string>(found->second);
        }
    };

    bool IsInitialized() const override { return true; }
    void Initialize() override { }
    void Deinitialize() override { }
    void LogEvent(const std::string& name) override { events.push_back({ name, {} }); }
    void LogEvent(const std::string& name, const Tavelund::Firebase::EventParameters& parameters) override
    {
        events.push_back({ name, parameters });
    }
    // Does not filter repeats: two calls with one name leave two entries.
    void LogEventOnce(const std::string& name) override { LogEvent(name); }
    void SetConsent(bool) override { }
    void SetUserId(const std::string&) override { }
    void SetUserPropertyString(const std::string&, const std::string&) override { }
    std::optional<std::string> AppInstanceId() const override { return std::nullopt; }
    void SetAppInstanceId(std::optional<std::string>) override { }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const Logged& event : events)
            names.push_back(event.name);
        return names;
    }

    std::vector<Logged> events;
};

// Puts a fake in the kit's place for one test.
template<class Interface, class Fake> class ReplacedService {
public:
    ReplacedService() : fake(std::make_shared<Fake>()) { KV::KitService<Interface>::Replace(fake); }
    // Runs at scope exit, also when a failed ASSERT leaves the test early. It sets null, not an
    // earlier fake, so two holders of one Interface must not overlap.
    ~ReplacedService() { KV::KitService<Interface>::Replace(nullptr); }
    Fake* operator->() const { return fake.get(); }
    std::shared_ptr<Fake> fake;
};

} // namespace frameworktest
