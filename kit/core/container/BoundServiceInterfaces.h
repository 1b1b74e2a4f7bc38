#pragma once

#include "kit/core/container/ICoreService.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <functional>
#include <memory>
#include <string>

// Configuration-bound service interfaces whose implementations are not part of this system:
// the container binds them only when the configuration names a class.
namespace Tavelund {

class IStateService : public virtual ICoreService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    virtual void StartUp() = 0;
    virtual void ShutDown(std::function<void()> done) = 0;
    virtual void ProcessBackRequest() = 0;
};

// A window of the UI service that may take back requests itself.
class IUIWindow {
public:
    virtual ~IUIWindow() = default;
    virtual bool HandlesBackRequests() const = 0;
    virtual void RequestBack() = 0;
};

class IUIService : public virtual ICoreService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    // Null when no window has the focus.
    virtual std::shared_ptr<IUIWindow> FocusedWindow() const = 0;
    virtual void HideFocusedWindow() = 0;
};
class IDataService : public virtual ICoreService {
public:
    static void Describe(Utility::TypeRegistry& registry);
};
class IAudioService : public virtual ICoreService {
public:
    static void Describe(Utility::TypeRegistry& registry);
};
class IAdvertsService : public virtual ICoreService {
public:
    static void Describe(Utility::TypeRegistry& registry);
};
class IPluginsService : public virtual ICoreService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    virtual void TrackEvent(const std::string& eventName) = 0;
};
class IDateTimeProviderService : public virtual ICoreService {
public:
    static void Describe(Utility::TypeRegistry& registry);
};

} // namespace Tavelund
