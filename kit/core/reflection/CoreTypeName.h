/*
 * Turns a C++ type into a name, trying the registry first, then the demangled name, and the raw
 * `type.name()` if demangling fails.
 */
#pragma once

#include "kit/core/reflection/ReflectionUtility.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Tavelund {

// The registered full name of a type, else its C++ name.
inline std::string CoreTypeName(const std::type_info& type)
{
    if (const auto* info = Utility::ReflectionUtility::Registry().Find(std::type_index(type))) return info->FullName();
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates with malloc; `name` already holds a copy, and freeing null is
    // harmless.
    std::free(demangled);
    return name;
}

template<class T> std::string CoreTypeName(const T& object)
{
    // For a polymorphic object, typeid yields the dynamic type, not `T`.
    return CoreTypeName(typeid(object));
}

} // namespace Tavelund
