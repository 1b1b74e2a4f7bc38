#pragma once

#include "kit/core/config/Config.h"
#include "kit/core/container/ServiceInitializer.h"
#include "kit/core/container/ServicesFacadeConfigNode.h"
#include "kit/core/services/IRemoteConfigHandler.h"
#include "kit/core/threads/RealtimeDeadline.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tavelund::Initialization {

// Where the container puts what it makes: the facade's configuration, handler and service slots.
class ICoreFacade {
public:
    virtual ~ICoreFacade() = default;
    virtual void SetConfig(std::shared_ptr<Data::Config> config) = 0;
    virtual void SetRemoteConfigHandler(std::shared_ptr<IRemoteConfigHandler> handler) = 0;
    virtual void SetServiceSlot(const Utility::TypeInfo* identifyingType, const Utility::Instance& instance) = 0;
    virtual void ClearServiceSlots() = 0;
};

// The service container: binds, orders, creates, starts and stops the kit's services.
class CoreInitializer {
public:
    explicit CoreInitializer(ICoreFacade& facade) : facade(facade) { }

    bool IsInitialized() const { return isInitialized; }
    bool IsInitializing() const { return isInitializing; }
    bool IsDeinitializing() const { return isDeinitializing; }
    const std::shared_ptr<Data::Config>& GetConfig() const { return config; }

    // Modules whose service types are scanned; empty scans every registered type.
    void SetScannedModules(std::vector<std::string> modules) { scannedModules = std::move(modules); }

    void RunLocalConfigurationStep();
    void Initialize(std::function<void(bool)> callback);
    void Deinitialize(bool clearServiceInstances, std::function<void()> callback);

    // The first service, in start order, whose implementation is `type` or derives from it.
    Utility::Instance FindService(const Utility::TypeInfo* type) const;

private:
    void CreateRemoteConfigHandler();
    void ReportConfigHashMismatch();
    void StartServices();
    std::vector<ServiceInitializer> CollectServices();
    std::vector<const ServiceInitializer*> Dependencies(
        const ServiceInitializer& service, const std::vector<ServiceInitializer>& services, bool& unresolved) const;
    std::vector<ServiceInitializer> SortByDependencies(
        std::vector<ServiceInitializer> services, bool& unresolved) const;
    void CreateInstance(ServiceInitializer& service);
    void StartNext();
    void OnServiceStarted(bool started);
    void FinishInitialization(bool succeeded);
    void Fail(const std::exception& error);
    template<class F> void Guarded(F&& step);
    void SubscribeToAsyncEvents(size_t index);
    void StopNext(size_t count, bool onlyStarted, std::function<void()> then);
    void StopRemoteConfigHandler(std::function<void()> then);
    void ForgetServices(bool clearServiceInstances);
    bool IsIgnoredFailure(const ServiceInitializer& service) const;

    ICoreFacade& facade;
    std::vector<std::string> scannedModules;
    std::shared_ptr<Data::Config> config;
    std::shared_ptr<ServicesFacadeConfigNode> servicesFacadeNode;
    std::shared_ptr<IRemoteConfigHandler> remoteConfigHandler;
    std::unique_ptr<Utility::RealtimeDeadline> remoteConfigWait_;
    std::vector<ServiceInitializer> services;
    // Instances that may still be on the call stack when forgotten; freed at the next start.
    std::vector<ServiceInitializer> retiredServices;
    std::vector<const Utility::TypeInfo*> boundInterfaces;
    bool hasServiceList = false;
    // Tells events of instances from an earlier start apart from the current ones.
    unsigned generation = 0;
    std::function<void(bool)> initializeCallback;
    std::function<void()> deinitializeCallback;
    size_t currentIndex = 0;
    bool isInitialized = false;
    bool isInitializing = false;
    bool isDeinitializing = false;
};

} // namespace Tavelund::Initialization
