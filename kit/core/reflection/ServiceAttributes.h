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
struct ServiceIdentifyingTypeAttribute { };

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

// The older names of the two ordering attributes, read when the newer one is absent.
struct RequiredModulesAttribute {
    std::vector<std::string> RequiredServicesTypeNames;
};

struct InitializeAfterModulesAttribute {
    std::vector<std::string> ServicesTypeNames;
};

// Marks a type kept for compatibility; a dependency on an obsolete interface is met by any
// service whose interface derives from it or that it derives from.
struct ObsoleteAttribute {
    std::string Message;
};

} // namespace Tavelund::Initialization
