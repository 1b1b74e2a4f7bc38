#pragma once

#include "kit/core/container/ICoreService.h"
#include "kit/core/reflection/TypeRegistry.h"
#include "kit/core/services/FirebaseEventParameters.h"

#include <optional>
#include <string>

namespace Tavelund::Firebase {

// The analytics operations, shared by the service and its platform implementation.
class IFirebaseCalls {
public:
    virtual ~IFirebaseCalls() = default;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    // Sends the event at most once per installation.
    virtual void LogEventOnce(const std::string& name) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserPropertyString(const std::string& name, const std::string& value) = 0;
    virtual std::optional<std::string> AppInstanceId() const = 0;
    virtual void SetAppInstanceId(std::optional<std::string> id) = 0;
};

class IFirebaseService : public virtual ICoreService, public IFirebaseCalls {
public:
    static void Describe(Utility::TypeRegistry& registry);
};

// What a platform provides behind the service.
class IFirebase : public IFirebaseCalls {
public:
    static void Describe(Utility::TypeRegistry& registry);

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
};

} // namespace Tavelund::Firebase
