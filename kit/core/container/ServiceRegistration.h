#pragma once

#include "kit/core/container/ICoreService.h"
#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <string>

namespace Tavelund {

// A core service interface bound from configuration: the key of its type under
// "servicesFacade/servicesConfig/", its default type and whether its failure fails the start.
template<class I>
void DescribeBoundService(Utility::TypeRegistry& registry, std::string fullName, const std::string& key,
    std::string defaultType, bool failsStart)
{
    registry.Register<I>(std::move(fullName), "Tavelund.Core")
        .Interface()
        .template Base<ICoreService>()
        .Attribute(
            Initialization::ServiceTypeKeyAttribute { "servicesFacade/servicesConfig/" + key, std::move(defaultType) })
        .Attribute(Initialization::ServiceInitializationConfigurationAttribute { failsStart });
}

// A service interface that identifies its service to the container.
template<class I>
void DescribeIdentifyingService(
    Utility::TypeRegistry& registry, std::string fullName, const char* module, bool failsStart)
{
    auto registration = registry.Register<I>(std::move(fullName), module).Interface().template Base<ICoreService>();
    registration.Attribute(Initialization::ServiceIdentifyingTypeAttribute {});
    if (failsStart) registration.Attribute(Initialization::ServiceInitializationConfigurationAttribute { true });
}

} // namespace Tavelund
