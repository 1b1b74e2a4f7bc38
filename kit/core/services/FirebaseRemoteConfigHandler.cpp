/*
 * Fetches remote values and applies the configuration patch found among them, then reports back
 * through a callback. Initialize picks what triggers Fetch: the remote client's initialisation
 * when startup waits, or the end of the core's initialisation when it does not. Fetch then waits
 * for one of two outcomes, OnLoaded or OnFailed, and both end in Finish. Each stage removes its
 * own event handlers before moving on, so one trigger leads to one fetch and one answer is handled
 * once.
 */
#include "kit/core/services/FirebaseRemoteConfigHandler.h"

#include "kit/core/config/ConfigTools.h"
#include "kit/core/container/Core.h"
#include "kit/core/container/ServicesFacadeConfigNode.h"
#include "kit/core/logging/Log.h"
#include "kit/core/reflection/TypeRegistry.h"
#include "kit/core/services/FirebaseRemoteConfigConfigNode.h"
#include "kit/core/services/FirebaseWrapper.h"

#include <stdexcept>

namespace Tavelund::Initialization {

using Logging::Log;

namespace {

using Trigger = base::Delegate<void()>;

} // namespace

// The handlers are bound to this object, so they are removed before it goes away; otherwise a
// later event would call into a destroyed object.
FirebaseRemoteConfigHandler::~FirebaseRemoteConfigHandler()
{
    StopWaitingForTriggers();
    StopWaitingForFetch();
}

void FirebaseRemoteConfigHandler::Initialize(std::function<void()> configDownloadedCallback)
{
    configDownloaded = std::move(configDownloadedCallback);
    auto config = Core::Config();
    // Kept as a copy, so the lookup in OnLoaded uses the key as it was at this point.
    coreDiffKey = config->GetConfigNode<FirebaseRemoteConfigConfigNode>()->coreDiffKey;
    bool waiting = config->GetConfigNode<ServicesFacadeConfigNode>()->waitForRemoteConfig;
    const char* emptyKey =
        "Core remote config key is empty in Firebase Remote Config Config Node. Cannot download remote diff.";
    // Checked before the remote client is requested, so an empty key needs no platform
    // implementation. A waiting start fails with an exception and the callback is not run;
    // otherwise the callback runs at once, inside Initialize.
    if (coreDiffKey.empty()) {
        if (waiting) throw std::runtime_error(emptyKey);
        Log::Warning(emptyKey);
        Finish();
        return;
    }
    remoteConfig = Firebase::FirebaseRemoteConfigWrapper::FirebaseRemoteConfig();
    if (waiting) {
        Log::Info("Waiting for config.");
        Firebase::FirebaseWrapper::Firebase()->Initialize();
        // Subscribed before the client's Initialize, so that an event raised during that call is
        // not missed.
        remoteConfig->FirebaseRemoteConfigInitializedSuccessful() +=
            Trigger::Bind<&FirebaseRemoteConfigHandler::Fetch>(this);
        remoteConfig->Initialize();
    } else if (Core::IsInitialized()) {
        // With the core already initialised there is nothing left to wait for, so the fetch starts
        // directly.
        Fetch();
    } else {
        Core::InitializationSucceeded += Trigger::Bind<&FirebaseRemoteConfigHandler::Fetch>(this);
    }
}

// Drops the pending callback without running it, so a caller that deinitialises during a fetch
// gets only done.
void FirebaseRemoteConfigHandler::Deinitialize(std::function<void()> done)
{
    StopWaitingForTriggers();
    StopWaitingForFetch();
    configDownloaded = {};
    if (done) done();
}

void FirebaseRemoteConfigHandler::Fetch()
{
    // Makes the trigger one-shot: a repeated initialisation event does not start a second fetch
    // through this handler.
    StopWaitingForTriggers();
    // Both outcomes are subscribed before the request, since an answer could arrive while
    // FetchRemoteConfig is still running.
    remoteConfig->RemoteConfigLoadingSucceeded() +=
        Firebase::IFirebaseRemoteConfig::LoadedHandler::Bind<&FirebaseRemoteConfigHandler::OnLoaded>(this);
    remoteConfig->RemoteConfigLoadingFailed() += Trigger::Bind<&FirebaseRemoteConfigHandler::OnFailed>(this);
    Log::Info("Fetching remote config.");
    remoteConfig->FetchRemoteConfig();
}

void FirebaseRemoteConfigHandler::OnLoaded(const Firebase::RemoteConfigValues& values)
{
    // The client's events are shared with other users of it, so without this a later fetch by
    // someone else would apply the patch again.
    StopWaitingForFetch();
    if (auto diff = values.find(coreDiffKey); diff != values.end()) {
        // A key that is present with empty text means no patch, and is passed over without a log
        // entry; a missing key is logged as a warning.
        if (!diff->second.empty()) {
            // Whatever the answer holds, the waiting start must go on.
            try {
                Data::ConfigTools::ApplyPatch(diff->second, true);
                Log::Info("Core Config patched with remote diff from Firebase Remote Config.");
            } catch (const std::exception& error) {
                Log::Error(std::string("Cannot apply remote diff from Firebase Remote Config: ") + error.what());
            }
        }
    } else {
        Log::Warning(
            "Cannot apply remote diff from Firebase Remote Config. No Core Config diff with key: " + coreDiffKey);
    }
    // Comes last because the callback may deinitialise this handler, and nothing here touches its
    // members afterwards.
    Finish();
}

void FirebaseRemoteConfigHandler::OnFailed()
{
    StopWaitingForFetch();
    Log::Error("Downloading Firebase Remote Config failed.");
    Finish();
}

// Removes Fetch from both possible triggers, whichever one Initialize chose. The client is null if
// Initialize has not run or stopped at an empty key.
void FirebaseRemoteConfigHandler::StopWaitingForTriggers()
{
    Core::InitializationSucceeded -= Trigger::Bind<&FirebaseRemoteConfigHandler::Fetch>(this);
    if (remoteConfig)
        remoteConfig->FirebaseRemoteConfigInitializedSuccessful() -=
            Trigger::Bind<&FirebaseRemoteConfigHandler::Fetch>(this);
}

void FirebaseRemoteConfigHandler::StopWaitingForFetch()
{
    if (!remoteConfig) return;
    remoteConfig->RemoteConfigLoadingSucceeded() -=
        Firebase::IFirebaseRemoteConfig::LoadedHandler::Bind<&FirebaseRemoteConfigHandler::OnLoaded>(this);
    remoteConfig->RemoteConfigLoadingFailed() -= Trigger::Bind<&FirebaseRemoteConfigHandler::OnFailed>(this);
}

void FirebaseRemoteConfigHandler::Finish()
{
    // The member is emptied before the call, so the callback runs at most once per Initialize,
    // even if it leads back here. An empty callback is skipped.
    if (auto callback = std::exchange(configDownloaded, {})) callback();
}

void FirebaseRemoteConfigHandler::Describe(Utility::TypeRegistry& registry)
{
    registry
        .Register<FirebaseRemoteConfigHandler>(
            "Tavelund.Initialization.FirebaseRemoteConfigHandler", "Tavelund.Firebase")
        .Base<IRemoteConfigHandler>();
}

} // namespace Tavelund::Initialization
