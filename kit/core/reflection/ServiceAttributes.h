#pragma once

#include <string>
#include <vector>

// Registry attributes the service container reads; none is inherited.
namespace Tavelund::Initialization {

// Marks a configuration-bound interface: the configuration path holding the implementation's
// type name, and the type used when the path holds none (may be empty).
struct ServiceTypeKeyAttribute {
    std::string TypeKey;
    std::string DefaultType;
};

// Marks the interface a reflection-found service is known by.
struct ServiceIdentifyingTypeAttribute {};

struct ServiceInitializationConfigurationAttribute {
    bool FailCoreInitializationOnServiceInitializationFail = false;
};

// An empty list differs from having no attribute at all.
struct RequiredServicesAttribute {
    std::vector<std::string> RequiredServicesTypeNames;
};

struct InitializeAfterServicesAttribute {
    std::vector<std::string> ServicesTypeNames;
};

} // namespace Tavelund::Initialization
