/*
 * Puts the platform's remote-configuration client behind a service. Calls, events and stored
 * values all belong to the one cached implementation, which FirebaseRemoteConfigHandler also uses
 * directly, so a subscriber here sees the results of fetches started there.
 */
#pragma once

#include "kit/core/container/CoreService.h"
#include "kit/core/reflection/TypeRegistry.h"
#include "kit/core/services/FirebaseWrapper.h"
#include "kit/core/services/IFirebaseRemoteConfigService.h"

namespace Tavelund::Firebase {

// The remote-configuration service: every operation is the platform implementation's.
class FirebaseRemoteConfigService : public CoreService, public IFirebaseRemoteConfigService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    // Returns the implementation's own event, so handlers added through the service stay on the
    // implementation and have to be removed by whoever added them.
    base::Event<>& FirebaseRemoteConfigInitializedSuccessful() override
    {
        return Implementation().FirebaseRemoteConfigInitializedSuccessful();
    }
    base::Event<const RemoteConfigValues&>& RemoteConfigLoadingSucceeded() override
    {
        return Implementation().RemoteConfigLoadingSucceeded();
    }
    base::Event<>& RemoteConfigLoadingFailed() override { return Implementation().RemoteConfigLoadingFailed(); }
    bool IsRemoteConfigInitialized() const override { return Implementation().IsRemoteConfigInitialized(); }
    bool IsRemoteConfigLoaded() const override { return Implementation().IsRemoteConfigLoaded(); }
    const RemoteConfigValues& RemoteConfig() const override { return Implementation().RemoteConfig(); }
    void FetchRemoteConfig() override { Implementation().FetchRemoteConfig(); }

protected:
    // When startup waits for remote configuration, the handler has already called Initialize on
    // this same object, so an implementation must accept a repeated call.
    void OnInitialize() override { Implementation().Initialize(); }
    // Deinitialises the shared object but leaves it cached; a later OnInitialize reaches the same
    // instance.
    void OnDeinitialize() override { Implementation().Deinitialize(); }

private:
    // The implementation lives for the process, so a reference to it stays valid.
    static IFirebaseRemoteConfig& Implementation() { return *FirebaseRemoteConfigWrapper::FirebaseRemoteConfig(); }
};

} // namespace Tavelund::Firebase
