/*
 * Runs the kit as one process-wide facade that holds the service container, the configuration and
 * the kit's scene. Most static calls go through CurrentFacade, so the first of them builds the
 * facade, loads the configuration and may start the kit. A start runs the configuration step, then
 * the container, then the state service, and then reports the result. The container hands back
 * configuration and services through ICoreFacade, and both ways of stopping end in FinishStop.
 */
#include "kit/core/container/Core.h"

#include "kit/core/container/BoundServiceInterfaces.h"
#include "kit/core/container/CoreInitializer.h"
#include "kit/core/threads/BackgroundWorker.h"
#include "kit/core/web/RequestProcessor.h"

#include "platform/engine/loop/Trace.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scenes/Scenes.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

namespace Tavelund {

using Initialization::CoreInitializer;
using Initialization::IRemoteConfigHandler;
using Utility::Instance;
using Utility::TypeInfo;

namespace {

// The facade's events cross into the game, so each is traced as it is raised.
void Raise(base::Event<>& event, std::string_view name)
{
    engine::Trace::Emit("core.event", { { "event", name } });
    event.Raise();
}

} // namespace

base::Event<> Core::WillInitialize;
base::Event<> Core::InitializationSucceeded;
base::Event<> Core::InitializationFailed;
base::Event<> Core::WillDeinitialize;
base::Event<> Core::Deinitialized;

namespace {

class Facade final : public Initialization::ICoreFacade {
public:
    void SetConfig(std::shared_ptr<Data::Config> value) override { config = std::move(value); }
    void SetRemoteConfigHandler(std::shared_ptr<IRemoteConfigHandler> handler) override
    {
        remoteConfigHandler = std::move(handler);
    }
    void SetServiceSlot(const TypeInfo* type, const Instance& instance) override { slots[type] = instance; }
    void ClearServiceSlots() override { slots.clear(); }

    // Declared first, so it is built before the members it fills through the facade and destroyed
    // after them; its constructor must not call the setters.
    CoreInitializer container { *this };
    std::shared_ptr<Data::Config> config;
    std::shared_ptr<IRemoteConfigHandler> remoteConfigHandler;
    std::unordered_map<const TypeInfo*, Instance> slots;
    engine::Ref<engine::Scene> scene;
    bool isDeinitializing = false;
    bool isShuttingDown = false;
};

// Kept apart from the facade, so the list can be set before one exists and outlasts ResetFacade.
std::vector<std::string>& ScannedModules()
{
    static std::vector<std::string> modules;
    return modules;
}

std::unique_ptr<Facade>& FacadeSlot()
{
    static std::unique_ptr<Facade> facade;
    return facade;
}

// Made on first use: loads the configuration and starts the kit when it asks for that.
Facade& CurrentFacade()
{
    auto& facade = FacadeSlot();
    if (!facade) {
        // The slot is filled before Core::Initialize runs below, because that calls CurrentFacade
        // again and would otherwise build another facade without end.
        facade = std::make_unique<Facade>();
        facade->container.SetScannedModules(ScannedModules());
        // Has to deliver the configuration through SetConfig, since the next line reads it.
        facade->container.RunLocalConfigurationStep();
        if (facade->config->GetConfigNode<Initialization::ServicesFacadeConfigNode>()->initializeCoreAutomatically)
            Core::Initialize();
    }
    return *facade;
}

void FinishStop(std::function<void()> callback)
{
    auto& facade = CurrentFacade();
    // Nothing of the kit's network or file work outlives its stop.
    Web::RequestProcessor::Shutdown();
    Utility::BackgroundWorker::Shutdown();
    // Cleared before the event and the callback, so both see a kit that is no longer stopping.
    facade.isDeinitializing = false;
    facade.isShuttingDown = false;
    Raise(Core::Deinitialized, "Deinitialized");
    if (callback) callback();
}

} // namespace

bool Core::IsInitialized()
{
    return CurrentFacade().container.IsInitialized();
}
bool Core::IsInitializing()
{
    return CurrentFacade().container.IsInitializing();
}
bool Core::IsDeinitializing()
{
    return CurrentFacade().isDeinitializing;
}
bool Core::IsShuttingDown()
{
    return CurrentFacade().isShuttingDown;
}
std::shared_ptr<Data::Config> Core::Config()
{
    return CurrentFacade().config;
}
std::shared_ptr<IRemoteConfigHandler> Core::RemoteConfigHandler()
{
    return CurrentFacade().remoteConfigHandler;
}

void Core::Initialize(std::function<void(bool)> callback)
{
    auto& facade = CurrentFacade();
    // A kit that is running or starting is left alone, and the callback is not called.
    if (facade.container.IsInitialized() || facade.container.IsInitializing()) return;
    Raise(WillInitialize, "WillInitialize");
    // Run for each start, even though building the facade has run it once, so a start after a stop
    // has it too.
    facade.container.RunLocalConfigurationStep();
    facade.container.Initialize([callback = std::move(callback)](bool succeeded) {
        if (succeeded) {
            // The state service starts before the event is raised, so listeners find it started.
            if (auto states = States()) states->StartUp();
            Raise(InitializationSucceeded, "InitializationSucceeded");
        } else {
            Raise(InitializationFailed, "InitializationFailed");
        }
        if (callback) callback(succeeded);
    });
}

void Core::RequestBack()
{
    // A focused window that takes back requests goes first, then the state service. Hiding the
    // focused window is left for a kit that has a UI service but no state service.
    auto ui = UI();
    auto window = ui ? ui->FocusedWindow() : nullptr;
    if (window && window->HandlesBackRequests())
        window->RequestBack();
    else if (auto states = States())
        states->ProcessBackRequest();
    else if (ui)
        ui->HideFocusedWindow();
}

engine::Scene& Core::Scene()
{
    auto& scene = CurrentFacade().scene;
    // Made on demand, and made anew when the earlier scene has been unloaded.
    if (!scene || !scene->IsLoaded()) scene = engine::Ref<engine::Scene>(engine::Scenes().CreateScene("Core"));
    return *scene;
}

void Core::DestroyKitObjects()
{
    auto& scene = CurrentFacade().scene;
    // Reads the stored scene and not Scene(), which would create one just to empty it.
    if (!scene || !scene->IsLoaded()) return;
    for (size_t i = 0; i < scene->RootCount(); ++i)
        engine::Destroy(scene->RootAt(i));
}

void Core::Deinitialize(std::function<void()> callback)
{
    auto& facade = CurrentFacade();
    Raise(WillDeinitialize, "WillDeinitialize");
    facade.isDeinitializing = true;
    // Waits for the state service's shutdown when there is one, so the kit's objects and services
    // are still there while the states end.
    auto proceed = [callback = std::move(callback)] {
        DestroyKitObjects();
        CurrentFacade().container.Deinitialize(true, [callback] { FinishStop(callback); });
    };
    if (auto states = States())
        states->ShutDown(proceed);
    else
        proceed();
}

void Core::ShutDown(bool clearServiceInstances, std::function<void()> callback)
{
    auto& facade = CurrentFacade();
    // Set before the event, so WillDeinitialize listeners can tell this stop from Deinitialize;
    // isDeinitializing is set after it in both. Unlike there, the state service is not shut down,
    // the kit's objects are not destroyed here, and the caller decides whether service instances
    // are cleared.
    facade.isShuttingDown = true;
    Raise(WillDeinitialize, "WillDeinitialize");
    facade.isDeinitializing = true;
    facade.container.Deinitialize(clearServiceInstances, [callback = std::move(callback)] { FinishStop(callback); });
}

void Core::SetScannedModules(std::vector<std::string> modules)
{
    ScannedModules() = modules;
    // Updates a facade that exists but does not build one, which would load the configuration too
    // early.
    if (auto& facade = FacadeSlot()) facade->container.SetScannedModules(std::move(modules));
}

bool Core::IsCreated()
{
    return FacadeSlot() != nullptr;
}

void Core::Touch()
{
    CurrentFacade();
}

void Core::ResetFacade()
{
    // Raises none of the stop events; the next call that needs a facade builds a new one.
    FacadeSlot().reset();
}

Instance Core::FindService(const TypeInfo* type)
{
    return CurrentFacade().container.FindService(type);
}

Instance Core::SlotOf(const TypeInfo* type)
{
    // Reads what the container stored through SetServiceSlot, whereas FindService asks the
    // container itself. A type without a slot gives an empty instance.
    auto& slots = CurrentFacade().slots;
    auto found = slots.find(type);
    return found == slots.end() ? Instance {} : found->second;
}

} // namespace Tavelund
