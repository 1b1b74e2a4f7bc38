#pragma once

#include "kit/core/container/ICoreService.h"
#include "kit/core/reflection/ReflectionUtility.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavelund::Data {
class Config;
}

namespace Tavelund::Initialization {

// One service of the container: its implementation, the interface it is known by, its
// ordering declarations and its instance.
class ServiceInitializer {
public:
    using TypeList = std::vector<const Utility::TypeInfo*>;

    // Bound by configuration: the implementation is named at the interface's type key.
    static ServiceInitializer FromConfiguration(
        const Utility::TypeInfo* serviceIdentifyingType, const Data::Config& config);
    // Found in the registry: known by its first interface marked as identifying, else itself.
    static ServiceInitializer FromType(const Utility::TypeInfo* serviceType);

    const Utility::TypeInfo* ServiceType = nullptr;
    const Utility::TypeInfo* ServiceIdentifyingType = nullptr;
    Utility::Instance ServiceInstance;
    std::shared_ptr<ICoreService> Service;
    std::shared_ptr<IAsyncCoreService> AsyncService;
    std::optional<TypeList> RequiredServices;
    // Required names that resolved to no type: they count as missing.
    std::vector<std::string> UnresolvedRequiredServices;
    std::optional<TypeList> InitializeAfterServices;
    bool IsServiceInitialized = false;
    bool IsConfigurationBound = false;
    std::function<void(bool)> pendingStart;
    std::function<void()> pendingStop;

    bool CanCreateInstance() const { return ServiceType != nullptr; }
    bool FailCoreInitializationOnServiceInitializationFail() const;
    // True when `type` is this service's implementation or identifying interface, or an obsolete
    // type related to that interface.
    bool IsMatchingDependency(const Utility::TypeInfo* type) const;
    std::string ToString() const;

    // A configured name that names no type is reported; a missing default is not.
    static const Utility::TypeInfo* ResolveTypeName(const std::string& name);

private:
    void ReadOrderingDeclarations();
};

} // namespace Tavelund::Initialization
