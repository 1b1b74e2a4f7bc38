/*
 * Puts the platform's analytics implementation behind a service that keeps no state of its own.
 * Each operation asks FirebaseWrapper for the cached instance, which is created by the first such
 * request from anywhere, and passes its arguments on unchanged. If no implementation is
 * registered, the call throws std::runtime_error.
 */
#pragma once

#include "kit/core/container/CoreService.h"
#include "kit/core/reflection/TypeRegistry.h"
#include "kit/core/services/FirebaseWrapper.h"
#include "kit/core/services/IFirebaseService.h"

namespace Tavelund::Firebase {

// The analytics service: every operation is the platform implementation's.
class FirebaseService : public CoreService, public IFirebaseService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    void LogEvent(const std::string& name) override { FirebaseWrapper::Firebase()->LogEvent(name); }
    void LogEvent(const std::string& name, const EventParameters& parameters) override
    {
        FirebaseWrapper::Firebase()->LogEvent(name, parameters);
    }
    void LogEventOnce(const std::string& name) override { FirebaseWrapper::Firebase()->LogEventOnce(name); }
    void SetConsent(bool consent) override { FirebaseWrapper::Firebase()->SetConsent(consent); }
    void SetUserId(const std::string& userId) override { FirebaseWrapper::Firebase()->SetUserId(userId); }
    void SetUserPropertyString(const std::string& name, const std::string& value) override
    {
        FirebaseWrapper::Firebase()->SetUserPropertyString(name, value);
    }
    std::optional<std::string> AppInstanceId() const override { return FirebaseWrapper::Firebase()->AppInstanceId(); }
    // The optional is taken by value and moved on, so an absent id reaches the implementation as
    // absent, not as empty text.
    void SetAppInstanceId(std::optional<std::string> id) override
    {
        FirebaseWrapper::Firebase()->SetAppInstanceId(std::move(id));
    }

protected:
    // FirebaseRemoteConfigHandler may have initialised the same instance earlier, during a waiting
    // start, so this can be its second Initialize.
    void OnInitialize() override { FirebaseWrapper::Firebase()->Initialize(); }
    void OnDeinitialize() override { FirebaseWrapper::Firebase()->Deinitialize(); }
};

} // namespace Tavelund::Firebase
