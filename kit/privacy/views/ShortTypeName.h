#pragma once

#include "kit/core/reflection/CoreTypeName.h"

#include <string>
#include <typeinfo>

namespace Tavelund::Privacy {

// The registered name of an object's type without its namespace, as the logs show it.
template<class T> std::string ShortTypeName(const T& object)
{
    std::string full = CoreTypeName(object);
    auto end = full.find_last_of(".:");
    return end == std::string::npos ? full : full.substr(end + 1);
}

} // namespace Tavelund::Privacy
