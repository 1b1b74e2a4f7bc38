#pragma once

#include "kit/core/reflection/TypeRegistry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Tavelund::Utility {

using TypeRegistrationFunction = void (*)(TypeRegistry&);

// An instance made by the registry: the object and its exact registered type.
struct Instance {
    std::shared_ptr<void> object;
    const TypeInfo* type = nullptr;

    explicit operator bool() const { return object != nullptr; }

    // The object seen as `T` (a registered ancestor or the type itself), or null.
    template<class T> std::shared_ptr<T> As() const;
};

// The kit's type registry: fills itself on first use from the kit's own registration function
// followed by the functions added with AddTypeRegistration, in that order.
class ReflectionUtility {
public:
    // Libraries above the kit add their registration function once, at start-up.
    static void AddTypeRegistration(TypeRegistrationFunction registration);

    static const TypeRegistry& Registry();

    static const TypeInfo* GetType(std::string_view fullName);
    static bool TryGetType(std::string_view fullName, const TypeInfo*& type);
    template<class T> static const TypeInfo* TypeOf() { return Registry().Find<T>(); }
    // The registered full name of the type, else the compiler's name for it.
    static std::string TypeNameOf(const std::type_info& type);

    static const TypeInfo* GetTypeIncludingFormerNames(std::string_view typeName);
    static void AddFormerTypeName(const TypeInfo& type, std::string_view previousName);
    static void AddFormerTypeName(std::string_view currentName, std::string_view previousName);
    static std::string StripAssemblyFullyQualifiedTypeName(std::string_view name);

    static Instance CreateInstance(const TypeInfo* type);
    static Instance CreateInstance(std::string_view typeName);
    template<class T> static std::shared_ptr<T> CreateInstance(const TypeInfo* type)
    {
        return CreateInstance(type).As<T>();
    }

    // The names of a record type's fields: its own in declaration order, then its bases'; empty
    // for a type without a field table.
    static std::vector<std::string> GetAllFieldsForType(const TypeInfo* type);
    static std::vector<const TypeInfo*> GetInheritingTypes(const TypeInfo* base, bool includeAbstract = false,
        bool includeInterfaces = false, std::string_view moduleName = {},
        const std::vector<const TypeInfo*>& excludedBases = {}, bool includeBaseType = false);
    static bool InheritsOrImplements(const TypeInfo* type, const TypeInfo* base);

private:
    static std::optional<std::string> TryGetFormerType(std::string_view typeName, std::string_view moduleName);
};

template<class T> std::shared_ptr<T> Instance::As() const
{
    if (!object || !type) return nullptr;
    if (type->Index() == std::type_index(typeid(T))) return std::static_pointer_cast<T>(object);
    const TypeInfo* target = ReflectionUtility::TypeOf<T>();
    if (!target || !type->InheritsOrImplements(target)) return nullptr;
    return std::shared_ptr<T>(object, static_cast<T*>(type->UpcastTo(object.get(), target)));
}

} // namespace Tavelund::Utility
