#pragma once

#include "kit/core/container/Core.h"

#include <memory>

namespace Pellora::LM {

// A kit service, or none; asking never makes the kit's facade, so the SDK runs without a kit
// until one is started.
template<class T> std::shared_ptr<T> KitService()
{
    return Tavelund::Core::IsCreated() ? Tavelund::Core::GetService<T>() : nullptr;
}

inline bool KitInitialized()
{
    return Tavelund::Core::IsCreated() && Tavelund::Core::IsInitialized();
}

} // namespace Pellora::LM
