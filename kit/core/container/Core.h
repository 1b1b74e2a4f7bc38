#pragma once

#include "kit/core/assets/IAssetsService.h"
#include "kit/core/config/Config.h"
#include "kit/core/container/ActivityService.h"
#include "kit/core/container/BoundServiceInterfaces.h"
#include "kit/core/container/ILocalizationService.h"
#include "kit/core/container/InputService.h"
#include "kit/core/logging/LoggerConfiguratorService.h"
#include "kit/core/reflection/ReflectionUtility.h"
#include "kit/core/services/IRemoteConfigHandler.h"
#include "kit/core/threads/IBehaviourHostService.h"

#include "base/Event.h"

namespace engine {
class Scene;
}

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tavelund {

// The kit's static facade: it owns the service container, made the first time any member is used.
class Core {
public:
    static base::Event<> WillInitialize;
    static base::Event<> InitializationSucceeded;
    static base::Event<> InitializationFailed;
    static base::Event<> WillDeinitialize;
    static base::Event<> Deinitialized;

    static bool IsInitialized();
    // Whether anything has touched the facade yet; asks without making it.
    static bool IsCreated();
    static bool IsInitializing();
    static bool IsDeinitializing();
    static bool IsShuttingDown();

    // The loaded configuration; it stays after a stop until the next start loads it again.
    static std::shared_ptr<Data::Config> Config();

    static void Initialize(std::function<void(bool)> callback = {});
    static void Deinitialize(std::function<void()> callback = {});
    static void ShutDown(bool clearServiceInstances, std::function<void()> callback = {});

    // The first service, in start order, whose implementation is a T; null before start-up has
    // listed the services and after a stop.
    template<class T> static std::shared_ptr<T> GetService()
    {
        return FindService(Utility::ReflectionUtility::TypeOf<T>()).template As<T>();
    }

    static std::shared_ptr<Host::IBehaviourHostService> BehaviourHost() { return Slot<Host::IBehaviourHostService>(); }
    static std::shared_ptr<IActivityService> Activity() { return Slot<IActivityService>(); }
    static std::shared_ptr<Input::IInputService> Input() { return Slot<Input::IInputService>(); }
    static std::shared_ptr<IStateService> States() { return Slot<IStateService>(); }
    static std::shared_ptr<IUIService> UI() { return Slot<IUIService>(); }
    static std::shared_ptr<IDataService> Data() { return Slot<IDataService>(); }
    static std::shared_ptr<IAudioService> Audio() { return Slot<IAudioService>(); }
    static std::shared_ptr<IAdvertsService> Adverts() { return Slot<IAdvertsService>(); }
    static std::shared_ptr<IPluginsService> Plugins() { return Slot<IPluginsService>(); }
    static std::shared_ptr<::Tavelund::Assets::IAssetsService> Assets()
    {
        return Slot<::Tavelund::Assets::IAssetsService>();
    }
    static std::shared_ptr<Localization::ILocalizationService> Localization()
    {
        return Slot<Localization::ILocalizationService>();
    }
    // The older name of `Localization`.
    static std::shared_ptr<Localization::ILocalizationService> Locale() { return Localization(); }
    static std::shared_ptr<FilteredLoggerConfigurator::ILoggerConfiguratorService> LoggerConfigurator()
    {
        return Slot<FilteredLoggerConfigurator::ILoggerConfiguratorService>();
    }
    static std::shared_ptr<Initialization::IRemoteConfigHandler> RemoteConfigHandler();

    // Hands a back request to the focused window when it takes them, else to the state service,
    // else hides the focused window; does nothing without either service.
    static void RequestBack();

    template<class T>
    [[deprecated("GetModule is obsolete. Use GetService instead.")]] static std::shared_ptr<T> GetModule()
    {
        return GetService<T>();
    }

    // The kit's own engine scene "Core": made when first asked for, and again when the one made
    // before is no longer loaded.
    static engine::Scene& Scene();

    // The typed property of a service interface, filled by the container.
    template<class T> static std::shared_ptr<T> Slot()
    {
        return SlotOf(Utility::ReflectionUtility::TypeOf<T>()).template As<T>();
    }

    // Where service types are looked for; empty (the default) scans every registered type.
    // Set before the first use.
    static void SetScannedModules(std::vector<std::string> modules);

    // Makes the facade if there is none yet. The host calls it once the first scene has
    // loaded (the command does, after its boot scene); the engine itself never does.
    static void Touch();
    // Drops an idle facade, for hosts and tests that start the kit afresh; the next use makes
    // a new one, which loads the configuration again.
    static void ResetFacade();

private:
    static void DestroyKitObjects();
    static Utility::Instance FindService(const Utility::TypeInfo* type);
    static Utility::Instance SlotOf(const Utility::TypeInfo* type);
};

} // namespace Tavelund
