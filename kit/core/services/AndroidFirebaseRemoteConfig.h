/*
 * Declares a client with two separate kinds of readiness: initialized, once Java has confirmed the
 * start, and loaded, once there are entries. Users subscribe to the events, start the client and
 * then ask for a fetch. The map and flags have no lock and are changed by steps posted to the main
 * thread, so they should be read there too.
 */
#pragma once

#include "kit/core/services/IFirebaseRemoteConfigService.h"
#include "kit/core/threads/MainThreadRelay.h"

#include "kit/core/reflection/TypeRegistry.h"
#include "platform/android/JavaClass.h"

#include <cstdint>

namespace Tavelund::Firebase {

// The remote-configuration client of the Android side. Its listener's callbacks are handled
// on the main thread.
class AndroidFirebaseRemoteConfig : public IFirebaseRemoteConfig {
public:
    static void Describe(Utility::TypeRegistry& registry);

    static constexpr const char* FirebaseRemoteConfigJavaClass =
        "com.tavelund.firebase.remoteconfig.FirebaseRemoteConfigWrapper";
    static constexpr const char* ListenerInterface = "com.tavelund.firebase.remoteconfig.hostproxy.HostProxyListener";
    // Handed to the Java client's initialize call as a 64-bit argument, so the type matters as
    // well as the value.
    static constexpr int64_t MinimumFetchInterval = 3600;

    base::Event<>& FirebaseRemoteConfigInitializedSuccessful() override { return initializedSuccessful; }
    base::Event<const RemoteConfigValues&>& RemoteConfigLoadingSucceeded() override { return loadingSucceeded; }
    base::Event<>& RemoteConfigLoadingFailed() override { return loadingFailed; }
    bool IsRemoteConfigInitialized() const override { return isRemoteConfigInitialized; }
    // Judged by content: a successful fetch that brings no entries leaves this false if none were
    // held before.
    bool IsRemoteConfigLoaded() const override { return !remoteConfig.empty(); }
    // The reference is to the live map, which a later fetch changes in place; copy it to keep a
    // snapshot.
    const RemoteConfigValues& RemoteConfig() const override { return remoteConfig; }
    void FetchRemoteConfig() override;

    bool IsInitialized() const override { return isInitialized; }
    void Initialize() override;
    void Deinitialize() override;

private:
    void OnInitializeSucceeded();
    void OnFetchSucceeded();
    void OnFetchFailed();
    void ReadEntries();
    static void LogStep(const char* step);

    android::JavaObjectRef client;
    base::Event<> initializedSuccessful;
    base::Event<const RemoteConfigValues&> loadingSucceeded;
    base::Event<> loadingFailed;
    bool isRemoteConfigInitialized = false;
    // Set by the Java answer, not by Initialize, so it is still false while the start is under
    // way.
    bool isInitialized = false;
    RemoteConfigValues remoteConfig;
    // Set as soon as a start is attempted; this, not isInitialized, keeps a second Initialize from
    // creating another listener.
    bool recentlyInitialized = false;
    // The last member, so it is destroyed before the fields that posted steps work on.
    Utility::MainThreadRelay mainThread;
};

} // namespace Tavelund::Firebase
