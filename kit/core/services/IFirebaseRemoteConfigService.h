/*
 * Splits remote configuration into a shared set of operations and two interfaces built on it: one
 * for the service, one for the platform client that does the work.
 */
#pragma once

#include "kit/core/container/ICoreService.h"
#include "kit/core/services/FirebaseEventParameters.h"

#include "base/Event.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Firebase {

// The remote-configuration operations, shared by the service and its platform implementation.
class IFirebaseRemoteConfigCalls {
public:
    using LoadedHandler = base::Event<const RemoteConfigValues&>::Handler;

    virtual ~IFirebaseRemoteConfigCalls() = default;
    virtual base::Event<>& FirebaseRemoteConfigInitializedSuccessful() = 0;
    virtual base::Event<const RemoteConfigValues&>& RemoteConfigLoadingSucceeded() = 0;
    virtual base::Event<>& RemoteConfigLoadingFailed() = 0;
    virtual bool IsRemoteConfigInitialized() const = 0;
    virtual bool IsRemoteConfigLoaded() const = 0;
    virtual const RemoteConfigValues& RemoteConfig() const = 0;
    virtual void FetchRemoteConfig() = 0;
};

// The virtual base lets a class that combines several service interfaces hold a single
// ICoreService.
class IFirebaseRemoteConfigService : public virtual ICoreService, public IFirebaseRemoteConfigCalls {
public:
    static void Describe(Utility::TypeRegistry& registry);
};

// Not a core service: its lifetime calls are made by FirebaseRemoteConfigService and, for a
// waiting start, by FirebaseRemoteConfigHandler.
class IFirebaseRemoteConfig : public IFirebaseRemoteConfigCalls {
public:
    static void Describe(Utility::TypeRegistry& registry);

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
};

} // namespace Tavelund::Firebase
