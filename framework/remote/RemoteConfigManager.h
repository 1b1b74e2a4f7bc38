#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/Task.h"
#include "base/TaskCompletionSource.h"
#include "framework/remote/ScriptableVariable.h"
#include "kit/core/services/IFirebaseRemoteConfigService.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/Ref.h"

namespace KV {

// Fetches the remote configuration through the kit's service and applies it to the value
// assets. A fetch always ends: with the service's outcome, with false when there is no service,
// or with false after `fetchTimeout` seconds of real time without an answer.
class RemoteConfigManager : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize();
    // Starts a fetch and returns at once.
    void StartFetching();
    // Ends with whether the fetch succeeded; on success every entry of `variables` is refreshed.
    base::Task<bool> FetchRemoteData();
    void GetVariablesFromRemote();

    void OnRemoteConfigLoadingSucceeded(const Tavelund::Firebase::RemoteConfigValues& values);
    void OnRemoteConfigLoadingFailed();

    // The service's current map; a missing key, no service, or a text that does not convert
    // gives the default.
    static bool GetBoolConfig(const std::string& key, bool fallback);
    static float GetFloatConfig(const std::string& key, float fallback);
    static int GetIntConfig(const std::string& key, int fallback);
    // Pieces split at ";" and read in the device's number format.
    static std::vector<int> GetIntArrayConfig(const std::string& key, std::vector<int> fallback);
    static std::vector<float> GetFloatArrayConfig(const std::string& key, std::vector<float> fallback);

    std::vector<engine::Ref<ScriptableVariable>> variables;
    bool logging = false;
    float fetchTimeout = 10.0f;

protected:
    void OnDestroy() override;

private:
    using Completion = std::shared_ptr<base::TaskCompletionSource<bool>>;

    void Attach(Tavelund::Firebase::IFirebaseRemoteConfigService& service);
    // Completes the oldest fetch still waiting, on the main thread.
    void CompleteOldest(bool succeeded);
    void Expire(const Completion& completion);

    std::deque<Completion> remoteConfigTaskCompletion_;
    std::weak_ptr<Tavelund::Firebase::IFirebaseRemoteConfigService> attachedTo_;
};

} // namespace KV
