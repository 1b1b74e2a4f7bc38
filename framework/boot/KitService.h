#pragma once

#include <memory>

#include "kit/core/container/Core.h"

namespace KV {

// The framework's door to a kit service: the container's service of that interface, unless a
// host has put another one in its place (a stand-in for a run without the kit, or a test's).
template<class T> class KitService {
public:
    static std::shared_ptr<T> Get()
    {
        if (std::shared_ptr<T> replaced = Replacement()) return replaced;
        return Tavelund::Core::GetService<T>();
    }
    // Null gives the container's back.
    static void Replace(std::shared_ptr<T> service) { Replacement() = std::move(service); }

private:
    static std::shared_ptr<T>& Replacement()
    {
        static std::shared_ptr<T> replacement;
        return replacement;
    }
};

} // namespace KV
