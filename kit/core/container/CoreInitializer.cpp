/*
 * Runs the life cycle of a set of services. A start loads the configuration, may wait for a remote
 * one, collects and sorts the service types, creates their instances and then starts them one by
 * one in dependency order. Synchronous services report through a return value and asynchronous
 * ones through events, and both lead back to the same step, which moves `currentIndex` on. A stop
 * walks the list backwards in the same callback style, then releases the remote handler and the
 * list. The flags, `hasServiceList` and `generation` decide which calls and late events still
 * count.
 */
#include "kit/core/container/CoreInitializer.h"

#include "kit/core/config/ConfigTools.h"
#include "kit/core/container/BoundServiceInterfaces.h"
#include "kit/core/logging/Exceptions.h"
#include "kit/core/logging/Log.h"
#include "kit/core/reflection/ServiceAttributes.h"
#include "platform/engine/loop/Trace.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Tavelund::Initialization {

using Logging::Log;
using Utility::ReflectionUtility;
using Utility::TypeInfo;

namespace {

constexpr std::string_view CoreName = "Core";

// Keeps the text after the last dot: "A.B.C" gives "C", and a name without a dot comes back whole.
std::string ShortName(const TypeInfo* type)
{
    if (!type) return "null";
    const auto& name = type->FullName();
    auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

std::string NameOf(const TypeInfo* type)
{
    return type ? type->FullName() : std::string("null");
}

// One match is enough; an empty list matches nothing.
bool MatchesAny(const ServiceInitializer& service, const ServiceInitializer::TypeList& types)
{
    return std::any_of(
        types.begin(), types.end(), [&](const TypeInfo* type) { return service.IsMatchingDependency(type); });
}

} // namespace

// Turns a standard exception into a failed start through `Fail`. Calls nest, because `StartNext`
// guards itself inside the guard of `Initialize`; the innermost one handles the error and the
// outer ones carry on normally.
template<class F> void CoreInitializer::Guarded(F&& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        Fail(error);
    }
}

// Does nothing while a configuration is held. `ForgetServices` drops it, which is what makes the
// next start load it again.
void CoreInitializer::RunLocalConfigurationStep()
{
    if (config) return;
    config = Data::ConfigTools::LoadConfig();
    facade.SetConfig(config);
}

// A call refused by the two tests below returns without running its callback.
void CoreInitializer::Initialize(std::function<void(bool)> callback)
{
    if (isInitialized) {
        Log::Warning("Core is already initialized. Cannot initialize it again until it's deinitialized.");
        return;
    }
    if (isInitializing) {
        Log::Warning("Core is in process of initialization. Cannot Initialize it again until current initialization "
                     "process fails or until it's deinitialized.");
        return;
    }
    // Set before the guarded step, since `Fail` ends a start only while this flag is true.
    isInitializing = true;
    initializeCallback = std::move(callback);
    retiredServices.clear();
    // A cycle, a faulty handler or a throwing service ends the start as a failure instead of
    // leaving the container stuck in "initializing".
    Guarded([this] {
        RunLocalConfigurationStep();
        servicesFacadeNode = config->GetConfigNode<ServicesFacadeConfigNode>();
        CreateRemoteConfigHandler();
        if (remoteConfigHandler && remoteConfigHandler->IsAwaitable() && servicesFacadeNode->waitForRemoteConfig) {
            // Both the handler's answer and the deadline may call `startOnce`. The first sets
            // `hasServiceList` through `StartServices`, so the second starts nothing; the captured
            // generation rejects an answer that belongs to a start already cleared away.
            const unsigned started = generation;
            auto startOnce = [this, started] {
                remoteConfigWait_.reset();
                if (started == generation && isInitializing && !hasServiceList) Guarded([this] { StartServices(); });
            };
            // The handler may answer inside this call. The services have then been listed already,
            // and the test below arms no deadline.
            remoteConfigHandler->Initialize(startOnce);
            // A platform that never answers must not hold the start for good.
            if (isInitializing && !hasServiceList) {
                const float timeout = servicesFacadeNode->remoteConfigTimeout;
                remoteConfigWait_ = std::make_unique<Utility::RealtimeDeadline>(timeout, [timeout, startOnce] {
                    Log::WarningFormat(
                        "The remote configuration did not arrive within {0} s. The services start without it.",
                        timeout);
                    startOnce();
                });
            }
        } else {
            if (remoteConfigHandler) remoteConfigHandler->Initialize({});
            StartServices();
        }
        ReportConfigHashMismatch();
    });
}

// `FindService` yields nothing while there is no service list, so the event is sent only if a
// plugins service has been created by now.
void CoreInitializer::ReportConfigHashMismatch()
{
    if (Data::ConfigTools::IsConfigFileUnchanged()) return;
    if (auto plugins = FindService(ReflectionUtility::TypeOf<IPluginsService>()).As<IPluginsService>())
        plugins->TrackEvent("core_config_hash_mismatch");
}

// If the configured type is not an `IRemoteConfigHandler`, no handler is set and the start goes on
// without one.
void CoreInitializer::CreateRemoteConfigHandler()
{
    auto instance = ReflectionUtility::CreateInstance(servicesFacadeNode->remoteConfigHandlerTypeName);
    if (auto handler = instance.As<IRemoteConfigHandler>()) {
        remoteConfigHandler = handler;
        facade.SetRemoteConfigHandler(handler);
    }
}

// Needs the loaded configuration and its facade node. Errors thrown here reach the caller's
// `Guarded`, which ends the start.
void CoreInitializer::StartServices()
{
    // Comes before the instances are made, because `CreateInstance` reports a wrong type through
    // `Exceptions`.
    Exceptions::Initialize(config->GetPropertyTree("diagnostics"));
    bool unresolved = false;
    try {
        services = SortByDependencies(CollectServices(), unresolved);
    } catch (const std::runtime_error& cycle) {
        throw std::runtime_error(std::string("Core initialization failed. Cyclic dependency between services found. ") +
            "Details can be found in inner exception:\n'" + cycle.what() + "'");
    }
    // From here on a late `startOnce` is ignored and `FindService` may answer.
    hasServiceList = true;
    // The problems have been logged during the sort. No instance exists yet, so ending the start
    // here has no service to stop.
    if (unresolved) {
        FinishInitialization(false);
        return;
    }
    // All instances are created before the first one starts, so a starting service can already
    // find later ones in their slots, though those are not started yet. `services` must keep its
    // size and order from here, as event handlers refer to it by index.
    for (auto& service : services)
        CreateInstance(service);
    currentIndex = 0;
    StartNext();
}

// Produces two kinds of entries: concrete types that stand for themselves, then interfaces with a
// `ServiceTypeKeyAttribute`, whose implementation the configuration names.
std::vector<ServiceInitializer> CoreInitializer::CollectServices()
{
    const auto* serviceBase = ReflectionUtility::TypeOf<ICoreService>();
    std::vector<const TypeInfo*> types;
    if (scannedModules.empty()) types = ReflectionUtility::GetInheritingTypes(serviceBase, true, true);
    for (const auto& module : scannedModules) {
        auto inModule = ReflectionUtility::GetInheritingTypes(serviceBase, true, true, module);
        types.insert(types.end(), inModule.begin(), inModule.end());
    }
    boundInterfaces.clear();
    std::vector<ServiceInitializer> bound;
    for (const auto* type : types) {
        if (type->IsInterface() && type->GetAttribute<ServiceTypeKeyAttribute>()) {
            boundInterfaces.push_back(type);
            bound.push_back(ServiceInitializer::FromConfiguration(type, *config));
        }
    }
    std::vector<ServiceInitializer> result;
    for (const auto* type : types) {
        // An implementation of a bound interface is left out here, since the configuration decides
        // which one is used. Adding it as well would list the chosen service twice.
        if (type->IsInterface() || type->IsAbstract()) continue;
        const bool isBound = std::any_of(boundInterfaces.begin(), boundInterfaces.end(),
            [type](const TypeInfo* bound) { return type->InheritsOrImplements(bound); });
        if (!isBound) result.push_back(ServiceInitializer::FromType(type));
    }
    // A binding that cannot be created is dropped, yet its interface stays in `boundInterfaces`. A
    // service that requires it then finds it missing.
    for (auto& service : bound) {
        if (service.CanCreateInstance()) result.push_back(std::move(service));
    }
    return result;
}

// Returns pointers into `list`, valid while `list` is unchanged. With only an initialize-after
// list, those services are the dependencies and absent ones are no error. With required services,
// each type needs exactly one match. With neither, the service waits for all matches of the bound
// interfaces.
std::vector<const ServiceInitializer*> CoreInitializer::Dependencies(
    const ServiceInitializer& service, const std::vector<ServiceInitializer>& list, bool& unresolved) const
{
    std::vector<const ServiceInitializer*> dependencies;
    auto addMatching = [&](const ServiceInitializer::TypeList& types) {
        for (const auto& candidate : list) {
            // One candidate can match several types, so it is added once.
            if (MatchesAny(candidate, types) &&
                std::find(dependencies.begin(), dependencies.end(), &candidate) == dependencies.end())
                dependencies.push_back(&candidate);
        }
    };
    if (!service.RequiredServices && service.InitializeAfterServices) {
        addMatching(*service.InitializeAfterServices);
        return dependencies;
    }
    addMatching(service.RequiredServices ? *service.RequiredServices : boundInterfaces);
    if (service.RequiredServices) {
        // Names already recorded as unresolved count as missing, so a single one is enough to fail
        // the start.
        std::vector<std::string> missing = service.UnresolvedRequiredServices;
        std::vector<std::pair<const TypeInfo*, std::vector<const ServiceInitializer*>>> doubled;
        for (const auto* type : *service.RequiredServices) {
            std::vector<const ServiceInitializer*> matches;
            for (const auto& candidate : list)
                if (candidate.IsMatchingDependency(type)) matches.push_back(&candidate);
            if (matches.empty())
                missing.push_back(NameOf(type));
            else if (matches.size() > 1)
                doubled.emplace_back(type, std::move(matches));
        }
        if (!missing.empty() || !doubled.empty()) {
            // Set but not thrown, so the sort continues and problems of other services are logged
            // in the same pass unless a cycle ends it.
            unresolved = true;
            Log::Error([&] {
                std::string text = "Cannot Initialize Core. Services required by '" + NameOf(service.ServiceType) +
                    "' are not set up correctly.";
                if (!missing.empty()) {
                    text += "\nMissing required services: ";
                    // Names "A" and "B" come out as 'A', 'B'.
                    for (size_t i = 0; i < missing.size(); ++i)
                        text += (i ? ", '" : "'") + missing[i] + "'";
                    text += ".";
                }
                if (!doubled.empty()) {
                    text += "\nRedundant implementations found of required service types:";
                    for (const auto& [type, matches] : doubled) {
                        text += "\n'" + NameOf(type) + "': ";
                        for (const auto* match : matches)
                            text += "'" + NameOf(match->ServiceType) + "', ";
                    }
                }
                return text +
                    "\nCheck Service Facade Config Node, install missing services or remove redundant implementations "
                    "of services.";
            });
        }
    }
    if (service.InitializeAfterServices) addMatching(*service.InitializeAfterServices);
    return dependencies;
}

// Depth-first sort that places a service after all its dependencies. For A, B, C where A needs C
// and C needs B, visiting A leads to C and then B, so the order is B, C, A. Services without ties
// keep their list order.
std::vector<ServiceInitializer> CoreInitializer::SortByDependencies(
    std::vector<ServiceInitializer> list, bool& unresolved) const
{
    std::vector<bool> visited(list.size(), false);
    std::vector<bool> placed(list.size(), false);
    std::vector<size_t> order;
    std::function<void(size_t)> visit = [&](size_t index) {
        // Visited but not yet placed means the item is still on the current path, so it depends on
        // itself, directly or through others.
        if (visited[index]) {
            if (!placed[index])
                throw std::runtime_error("Cyclic dependency found on item '" + list[index].ToString() + "'");
            return;
        }
        visited[index] = true;
        // The pointer's distance from the start of `list` is the index. Each item gets here once,
        // so its setup problems are logged once.
        for (const auto* dependency : Dependencies(list[index], list, unresolved))
            visit(static_cast<size_t>(dependency - list.data()));
        placed[index] = true;
        order.push_back(index);
    };
    for (size_t i = 0; i < list.size(); ++i)
        visit(i);
    // Entries are moved only after all visits, because the dependency search reads the whole list.
    std::vector<ServiceInitializer> sorted;
    sorted.reserve(list.size());
    for (size_t index : order)
        sorted.push_back(std::move(list[index]));
    return sorted;
}

// `service` must be an element of `services`, as its index is computed from its address. If
// `Throw` returns, the entry stays without an instance and `StartNext` treats it as failed.
void CoreInitializer::CreateInstance(ServiceInitializer& service)
{
    auto instance = ReflectionUtility::CreateInstance(service.ServiceType);
    if (!instance || !instance.type->InheritsOrImplements(service.ServiceIdentifyingType)) {
        Exceptions::Throw(std::invalid_argument("'" + NameOf(service.ServiceType) + "' is not an implementation of '" +
            NameOf(service.ServiceIdentifyingType) + "'. Invalid 'Services Facade Config'."));
        return;
    }
    service.ServiceInstance = instance;
    // Both are views of the same instance. A null `AsyncService` selects the synchronous path when
    // starting and stopping.
    service.Service = instance.As<ICoreService>();
    service.AsyncService = instance.As<IAsyncCoreService>();
    if (service.AsyncService) SubscribeToAsyncEvents(static_cast<size_t>(&service - services.data()));
    facade.SetServiceSlot(service.ServiceIdentifyingType, instance);
}

void CoreInitializer::SubscribeToAsyncEvents(size_t index)
{
    const unsigned current = generation;
    auto onStart = [this, index, current](bool started) {
        // Tested before the index is used, since the list of a later start may be shorter or
        // ordered differently.
        if (current != generation) return;
        auto& service = services[index];
        service.IsServiceInitialized = started;
        // The continuation is taken out before it runs, so a repeated event does not advance the
        // start twice. It may also clear the list, so `service` must not be used afterwards.
        if (auto done = std::exchange(service.pendingStart, {})) done(started);
    };
    auto& async = *services[index].AsyncService;
    async.InitializationSucceeded().Add(base::Delegate<void()>::From([onStart] { onStart(true); }));
    async.InitializationFailed().Add(base::Delegate<void()>::From([onStart] { onStart(false); }));
    async.Deinitialized().Add(base::Delegate<void()>::From([this, index, current] {
        if (current != generation) return;
        auto& service = services[index];
        service.IsServiceInitialized = false;
        if (auto done = std::exchange(service.pendingStop, {})) done();
    }));
}

// Starts the service at `currentIndex`, and `OnServiceStarted` calls back here for the next. An
// empty list succeeds at once.
void CoreInitializer::StartNext()
{
    Guarded([this] {
        if (currentIndex == services.size()) {
            FinishInitialization(true);
            return;
        }
        auto& service = services[currentIndex];
        if (service.IsServiceInitialized) {
            OnServiceStarted(true);
        } else if (service.AsyncService) {
            // Set before `Initialize`, because the service may raise its event inside that call;
            // set later, the event would be lost and the start would hang.
            service.pendingStart = [this](bool started) { OnServiceStarted(started); };
            Log::Info("Will initialize service asynchronously: " + ShortName(service.ServiceIdentifyingType));
            service.AsyncService->Initialize();
        } else if (!service.Service) {
            OnServiceStarted(false);
        } else {
            if (ShortName(service.ServiceType) != "EditorLoggerConfiguratorService")
                Log::Info("Will initialize service synchronously: " + ShortName(service.ServiceIdentifyingType));
            service.Service->Initialize();
            // No event is awaited here, so the outcome is read as soon as the call returns.
            service.IsServiceInitialized = service.Service->IsInitialized();
            OnServiceStarted(service.IsServiceInitialized);
        }
    });
}

// Compares the full name of the implementation exactly: an entry "C" does not cover "A.B.C".
bool CoreInitializer::IsIgnoredFailure(const ServiceInitializer& service) const
{
    const auto& ignored = servicesFacadeNode->ignoredInitializationFailureTypes;
    return std::find(ignored.begin(), ignored.end(), NameOf(service.ServiceType)) != ignored.end();
}

void CoreInitializer::OnServiceStarted(bool started)
{
    const auto& service = services[currentIndex];
    Log::Info("Initialize service of type '" + NameOf(service.ServiceType) + "'");
    engine::Trace::Emit("core.service", { { "service", NameOf(service.ServiceType) }, { "started", started } });
    // A tolerated failure moves on like a success, but the service stays marked as not
    // initialized.
    if (started || !service.FailCoreInitializationOnServiceInitializationFail() || IsIgnoredFailure(service)) {
        ++currentIndex;
        StartNext();
        return;
    }
    Log::Error(
        "Core initialization failed. Service that failed to initialize is '" + NameOf(service.ServiceType) + "'");
    FinishInitialization(false);
}

// After the start has ended, for instance when the caller's callback throws, the error is just
// logged.
void CoreInitializer::Fail(const std::exception& error)
{
    Log::Error(error.what());
    if (isInitializing) FinishInitialization(false);
}

void CoreInitializer::FinishInitialization(bool succeeded)
{
    Log::Info(
        "'" + std::string(CoreName) + "' initialization finished with " + (succeeded ? "success" : "failure") + ".");
    // The flags change and the stored callback is taken out before it runs, so the callback can
    // itself begin a stop or a new start.
    auto finish = [this, succeeded] {
        isInitializing = false;
        isInitialized = succeeded;
        currentIndex = 0;
        if (auto callback = std::exchange(initializeCallback, {})) callback(succeeded);
    };
    if (succeeded) {
        finish();
        return;
    }
    // Services already started are stopped, so that the next start does not run them twice.
    StopNext(services.size(), true, [this, finish] {
        // `isInitializing` stays true until the services and the handler have stopped, which keeps
        // a second `Initialize` out meanwhile.
        StopRemoteConfigHandler([this, finish] {
            ForgetServices(true);
            finish();
        });
    });
}

// Unlike `Initialize`, a refused call still runs its callback, at once.
void CoreInitializer::Deinitialize(bool clearServiceInstances, std::function<void()> callback)
{
    if (!isInitialized) {
        Log::Warning("Cannot start deinitialization process until Core is initialized.");
        if (callback) callback();
        return;
    }
    if (isDeinitializing) {
        Log::Warning("Core is being deinitialized. Cannot start another deinitialization process until current one is "
                     "finished.");
        if (callback) callback();
        return;
    }
    isDeinitializing = true;
    deinitializeCallback = std::move(callback);
    Log::Info("Deinitializing Core class of type 'Tavelund.Core'");
    // Passing false also stops services that have an instance but whose failed start was
    // tolerated.
    StopNext(services.size(), false, [this, clearServiceInstances] {
        StopRemoteConfigHandler([this, clearServiceInstances] {
            ForgetServices(clearServiceInstances);
            isInitialized = false;
            isDeinitializing = false;
            if (auto callback = std::exchange(deinitializeCallback, {})) callback();
        });
    });
}

// Stops in reverse start order, so dependents go before what they depend on. `count` is how many
// entries from the front remain. With three services and the middle one asynchronous, index 2
// stops, index 1 stores a continuation with count 1, and its event resumes at index 0 before
// `then` runs.
void CoreInitializer::StopNext(size_t count, bool onlyStarted, std::function<void()> then)
{
    while (count > 0) {
        auto& service = services[--count];
        if (!service.Service || (onlyStarted && !service.IsServiceInitialized)) continue;
        Log::Info("Deinitialize service of type '" + NameOf(service.ServiceType) + "'");
        if (service.AsyncService) {
            // Stored before `Deinitialize` for the same reason as `pendingStart`; the loop returns
            // because the event carries on from here.
            service.pendingStop = [this, count, onlyStarted, then] { StopNext(count, onlyStarted, then); };
            service.AsyncService->Deinitialize();
            return;
        }
        service.Service->Deinitialize();
        service.IsServiceInitialized = false;
    }
    then();
}

// The stop continues only when the handler calls back; without a handler it continues immediately.
void CoreInitializer::StopRemoteConfigHandler(std::function<void()> then)
{
    if (!remoteConfigHandler) {
        then();
        return;
    }
    remoteConfigHandler->Deinitialize([this, then] {
        facade.SetRemoteConfigHandler(nullptr);
        remoteConfigHandler.reset();
        then();
    });
}

// Runs after everything has stopped. With false, the facade's slots keep the old instances.
void CoreInitializer::ForgetServices(bool clearServiceInstances)
{
    if (clearServiceInstances) facade.ClearServiceSlots();
    if (config) config->ClearWeakReferences();
    config.reset();
    servicesFacadeNode.reset();
    boundInterfaces.clear();
    retiredServices = std::move(services);
    services.clear();
    hasServiceList = false;
    remoteConfigWait_.reset();
    // Makes events from the retired instances and late remote answers count as outdated.
    ++generation;
}

// Tests the implementation type rather than the identifying one, so a concrete class or any
// interface it implements can be asked for. Entries without an instance are skipped.
Utility::Instance CoreInitializer::FindService(const TypeInfo* type) const
{
    if (!hasServiceList || !type) return {};
    for (const auto& service : services) {
        if (service.ServiceInstance && service.ServiceType->InheritsOrImplements(type)) return service.ServiceInstance;
    }
    return {};
}

} // namespace Tavelund::Initialization
