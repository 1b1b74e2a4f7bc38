/*
 * Runs a Java remote-configuration client and republishes its answers as events. Initialize
 * installs a listener and starts the client; the listener's answer sets the initialized flags. A
 * fetch is a separate request, whose success leads to reading the entries, merging them into
 * remoteConfig and raising loadingSucceeded. A failed fetch call, a failure reported by Java and
 * an unreadable entry list all end in loadingFailed.
 */
#include "kit/core/services/AndroidFirebaseRemoteConfig.h"

#include "kit/core/logging/Log.h"
#include "kit/core/reflection/TypeRegistry.h"

#include "platform/android/JavaProxy.h"

namespace Tavelund::Firebase {

using Logging::Log;

namespace {

using Step = void (AndroidFirebaseRemoteConfig::*)();

} // namespace

void AndroidFirebaseRemoteConfig::LogStep(const char* step)
{
    Log::InfoFormat("{0} {1}.", "AndroidFirebaseRemoteConfig", step);
}

void AndroidFirebaseRemoteConfig::Initialize()
{
    // The waiting remote-configuration handler starts the client before the services do.
    if (recentlyInitialized) return;
    // The local wrapper is needed only to get the instance; later calls go through client.
    try {
        android::JavaClass wrapper(FirebaseRemoteConfigJavaClass);
        client = android::JavaObjectRef(wrapper.CallStatic("getInstance").As<std::shared_ptr<android::JavaObject>>());
        auto listener = std::make_shared<android::JavaProxy>(ListenerInterface);
        auto link = mainThread.GetLink();
        // Ties each Java callback name to the method that handles it, so a new callback needs one
        // more pair here. The type is spelled out because a braced list cannot deduce it.
        for (auto [method, step] : { std::pair<const char*, Step> {
                                         "InitializeSucceeded", &AndroidFirebaseRemoteConfig::OnInitializeSucceeded },
                 std::pair<const char*, Step> { "FetchSucceeded", &AndroidFirebaseRemoteConfig::OnFetchSucceeded },
                 std::pair<const char*, Step> { "FetchFailed", &AndroidFirebaseRemoteConfig::OnFetchFailed } }) {
            // The callback only posts; the step itself runs from the relay. The posted task uses
            // this object directly, so the object must still exist when it runs.
            listener->On(method,
                [this, link, step = step](const android::JavaArgs&) { link.Post([this, step] { (this->*step)(); }); });
        }
        // Installed before the client is initialized, since the listener is the only way its
        // answer gets back here.
        client.Call("setHostProxyListener", listener);
        // Set first: an answer given inside the call may already start the services.
        recentlyInitialized = true;
        client.Call("initialize", MinimumFetchInterval);
    } catch (const android::JavaException& error) {
        // Taken back so that a later Initialize can try again instead of returning at the guard.
        recentlyInitialized = false;
        Log::ErrorFormat(
            "AndroidFirebaseRemoteConfig could not start the remote-configuration client: {0}", error.what());
    }
}

// Clearing recentlyInitialized lets Initialize run again. The entries in remoteConfig are kept, so
// IsRemoteConfigLoaded can stay true afterwards.
void AndroidFirebaseRemoteConfig::Deinitialize()
{
    isRemoteConfigInitialized = false;
    isInitialized = false;
    recentlyInitialized = false;
    client.Dispose();
}

// Returns before the result is known; it arrives by the listener. If the call itself throws, no
// callback can be counted on, so the failure is reported from here.
void AndroidFirebaseRemoteConfig::FetchRemoteConfig()
{
    LogStep("FetchRemoteConfig");
    try {
        client.Call("fetch");
    } catch (const android::JavaException& error) {
        Log::ErrorFormat("AndroidFirebaseRemoteConfig fetch failed: {0}", error.what());
        OnFetchFailed();
    }
}

void AndroidFirebaseRemoteConfig::OnInitializeSucceeded()
{
    // Both flags are set before the event is raised, so a handler that asks already sees the
    // client as initialized.
    isRemoteConfigInitialized = true;
    isInitialized = true;
    LogStep("OnFirebaseRemoteConfigInitializedSuccessful");
    initializedSuccessful.Raise();
}

void AndroidFirebaseRemoteConfig::OnFetchSucceeded()
{
    LogStep("OnFetchSucceeded");
    LogStep("GetRemoteConfigData");
    try {
        ReadEntries();
    } catch (const android::JavaException& error) {
        Log::ErrorFormat("AndroidFirebaseRemoteConfig could not read the fetched entries: {0}", error.what());
        // A fetch whose entries cannot be read counts as failed: listeners get loadingFailed and
        // not loadingSucceeded as well.
        OnFetchFailed();
        return;
    }
    LogStep("OnFirebaseRemoteConfigFetchedSuccessful");
    // Passes the merged map, earlier entries included, not just those of this fetch.
    loadingSucceeded.Raise(remoteConfig);
}

void AndroidFirebaseRemoteConfig::OnFetchFailed()
{
    LogStep("OnFetchFailed");
    LogStep("OnFirebaseRemoteConfigFetchFailed");
    loadingFailed.Raise();
}

// Collects the Java list into a local map and merges it. With a=1, b=2 held and b=3, c=4 fetched,
// the result is a=1, b=3, c=4: keys absent from the new list stay. A key that occurs twice in the
// list takes its later value, and an empty list changes nothing.
void AndroidFirebaseRemoteConfig::ReadEntries()
{
    android::JavaObjectRef entries(client.Call("getConfigEntries").As<std::shared_ptr<android::JavaObject>>());
    int32_t size = entries.Call("size").As<int32_t>();
    RemoteConfigValues read;
    for (int32_t index = 0; index < size; ++index) {
        android::JavaObjectRef entry(entries.Call("get", index).As<std::shared_ptr<android::JavaObject>>());
        read[entry.Get("key").As<std::string>()] = entry.Get("value").As<std::string>();
    }
    // Applied only once the whole list was read, so a broken list keeps the earlier entries.
    for (auto& [key, value] : read)
        remoteConfig[key] = std::move(value);
}

void AndroidFirebaseRemoteConfig::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<AndroidFirebaseRemoteConfig>("Tavelund.Firebase.AndroidFirebaseRemoteConfig", "Tavelund.Firebase")
        .Base<IFirebaseRemoteConfig>();
}

} // namespace Tavelund::Firebase
