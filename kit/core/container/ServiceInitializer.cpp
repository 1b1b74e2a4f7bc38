/*
 * Builds the container's record of one service, either from an interface whose implementation is
 * named in the configuration or from an implementation type found in the registry. Both factories
 * settle the implementation first and then read its ordering attributes, turning type names into
 * type pointers. The remaining methods answer the container's questions about that record: whether
 * a dependency means this service, and whether its failure fails the whole start. A record may end
 * up without an implementation, and then CanCreateInstance is false.
 */
#include "kit/core/container/ServiceInitializer.h"

#include "kit/core/config/Config.h"
#include "kit/core/logging/Log.h"
#include "kit/core/reflection/ServiceAttributes.h"

#include <stdexcept>

namespace Tavelund::Initialization {

using Logging::Log;
using Utility::ReflectionUtility;
using Utility::TypeInfo;

namespace {

std::optional<ServiceInitializer::TypeList> ResolveAll(
    const std::vector<std::string>* names, std::vector<std::string>* unresolved = nullptr)
{
    // No declaration gives nullopt, while a declaration with no names gives an empty list, so
    // callers can tell the two apart.
    if (!names) return std::nullopt;
    ServiceInitializer::TypeList types;
    for (const auto& name : *names) {
        // A name that does not resolve is logged and left out of the list; it is kept by name only
        // when the caller passes `unresolved`.
        if (const auto* type = ServiceInitializer::ResolveTypeName(name))
            types.push_back(type);
        else if (unresolved)
            unresolved->push_back(name);
    }
    return types;
}

// The newer attribute's names, else the older one's, else none.
template<class Newer, class Older>
const std::vector<std::string>* DeclaredNames(
    const TypeInfo& type, std::vector<std::string> Newer::*newer, std::vector<std::string> Older::*older)
{
    // The newer attribute wins by being present, even with an empty list; the two are not merged.
    // The pointer refers into the attribute itself.
    if (const auto* attribute = type.GetAttribute<Newer>()) return &(attribute->*newer);
    if (const auto* attribute = type.GetAttribute<Older>()) return &(attribute->*older);
    return nullptr;
}

} // namespace

const TypeInfo* ServiceInitializer::ResolveTypeName(const std::string& name)
{
    const auto* type = ReflectionUtility::GetTypeIncludingFormerNames(name);
    if (!type)
        Log::Error("The reflected type " + name +
            " was not found in Assembly. This might have happened because of namespace change. Please verify your "
            "'Services Facade Config'");
    return type;
}

ServiceInitializer ServiceInitializer::FromConfiguration(
    const TypeInfo* serviceIdentifyingType, const Data::Config& config)
{
    if (!serviceIdentifyingType) throw std::invalid_argument("serviceIdentifyingType");
    ServiceInitializer initializer;
    initializer.IsConfigurationBound = true;
    initializer.ServiceIdentifyingType = serviceIdentifyingType;
    const auto* key = serviceIdentifyingType->GetAttribute<ServiceTypeKeyAttribute>();
    if (!key) {
        Log::Error("Cannot Initialize Service of type " + serviceIdentifyingType->FullName() +
            ". No 'ServiceTypeKeyAttribute' found on it.");
        return initializer;
    }
    auto configured = config.ContainsPropertyKey(key->TypeKey) ? config.GetProperty(key->TypeKey) : nullptr;
    // The default applies only when nothing is configured. A configured name that fails to resolve
    // leaves ServiceType null instead of falling back to the default.
    if (configured && !configured->Value().empty())
        initializer.ServiceType = ResolveTypeName(configured->Value());
    else if (!key->DefaultType.empty())
        initializer.ServiceType = ReflectionUtility::GetTypeIncludingFormerNames(key->DefaultType);
    // The declarations sit on the implementation, so without one there is nothing to read.
    if (initializer.ServiceType) initializer.ReadOrderingDeclarations();
    return initializer;
}

ServiceInitializer ServiceInitializer::FromType(const TypeInfo* serviceType)
{
    ServiceInitializer initializer;
    initializer.ServiceType = serviceType;
    initializer.ServiceIdentifyingType = serviceType;
    // The first match in the order of Bases() wins. An implementation with two identifying
    // interfaces is known by the earlier one only.
    for (const auto* base : serviceType->Bases()) {
        if (base->IsInterface() && base->GetAttribute<ServiceIdentifyingTypeAttribute>()) {
            initializer.ServiceIdentifyingType = base;
            break;
        }
    }
    initializer.ReadOrderingDeclarations();
    return initializer;
}

void ServiceInitializer::ReadOrderingDeclarations()
{
    // ResolveAll appends to this list, so it is emptied first. ServiceType is dereferenced below
    // and must be set before the call.
    UnresolvedRequiredServices.clear();
    RequiredServices = ResolveAll(DeclaredNames(*ServiceType, &RequiredServicesAttribute::RequiredServicesTypeNames,
                                      &RequiredModulesAttribute::RequiredServicesTypeNames),
        &UnresolvedRequiredServices);
    // Unresolved names are not collected here: a missing predecessor is logged and dropped,
    // whereas a missing required service is remembered.
    InitializeAfterServices = ResolveAll(DeclaredNames(*ServiceType,
        &InitializeAfterServicesAttribute::ServicesTypeNames, &InitializeAfterModulesAttribute::ServicesTypeNames));
}

bool ServiceInitializer::FailCoreInitializationOnServiceInitializationFail() const
{
    // The interface is asked before the implementation, and the first attribute found decides even
    // when it says false. With false on the interface and true on the implementation, the result
    // is false.
    for (const auto* type : { ServiceIdentifyingType, ServiceType }) {
        if (!type) continue;
        if (const auto* configuration = type->GetAttribute<ServiceInitializationConfigurationAttribute>())
            return configuration->FailCoreInitializationOnServiceInitializationFail;
    }
    return false;
}

bool ServiceInitializer::IsMatchingDependency(const TypeInfo* type) const
{
    if (!type) return false;
    if (type == ServiceType || type == ServiceIdentifyingType) return true;
    // Lets a dependency still declared on an obsolete type find this service, whichever of the two
    // types derives from the other.
    return type->GetAttribute<ObsoleteAttribute>() && ServiceIdentifyingType &&
        (ServiceIdentifyingType->InheritsOrImplements(type) || type->InheritsOrImplements(ServiceIdentifyingType));
}

std::string ServiceInitializer::ToString() const
{
    return (ServiceType ? ServiceType->FullName() : std::string("null")) + " - " +
        (IsConfigurationBound ? "TypeConfigurableCoreServiceInitializer" : "TypeCoreServiceInitializer");
}

} // namespace Tavelund::Initialization
