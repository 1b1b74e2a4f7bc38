#pragma once

#include "kit/core/container/ICoreService.h"

#include <functional>

// Configuration-bound service interfaces whose implementations are not part of this system:
// the container binds them only when the configuration names a class.
namespace Tavelund {

class IStateService : public virtual ICoreService {
public:
    virtual void StartUp() = 0;
    virtual void ShutDown(std::function<void()> done) = 0;
};

class IUIService : public virtual ICoreService {};
class IDataService : public virtual ICoreService {};
class IAudioService : public virtual ICoreService {};
class IAdvertsService : public virtual ICoreService {};
class IPluginsService : public virtual ICoreService {};
class IDateTimeProviderService : public virtual ICoreService {};

} // namespace Tavelund
