#pragma once

#include "kit/core/reflection/TypeRegistry.h"
#include "kit/core/services/FirebaseEventParameters.h"
#include "kit/core/services/IFirebaseRemoteConfigService.h"
#include "kit/core/services/IFirebaseService.h"
#include "kit/core/services/IRemoteConfigHandler.h"

#include <functional>
#include <memory>
#include <string>

namespace Tavelund::Initialization {

// Brings the configuration patch from remote configuration. When the kit waits for it, the
// remote client is started before the services and they start once the patch is applied or
// known to be missing.
class FirebaseRemoteConfigHandler : public IRemoteConfigHandler {
public:
    static void Describe(Utility::TypeRegistry& registry);

    ~FirebaseRemoteConfigHandler() override;

    bool IsAwaitable() const override { return true; }
    void Initialize(std::function<void()> configDownloadedCallback) override;
    void Deinitialize(std::function<void()> done) override;

private:
    void Fetch();
    void OnLoaded(const Firebase::RemoteConfigValues& values);
    void OnFailed();
    void StopWaitingForTriggers();
    void StopWaitingForFetch();
    void Finish();

    std::function<void()> configDownloaded;
    std::string coreDiffKey;
    std::shared_ptr<Firebase::IFirebaseRemoteConfig> remoteConfig;
};

} // namespace Tavelund::Initialization
