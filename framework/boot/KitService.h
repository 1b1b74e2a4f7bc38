#pragma once

#include <memory>

#include "kit/core/container/Core.h"

namespace KV {

// Whether the host has brought the kit up; until then the framework does not touch it (the kit
// starts itself on first use, which is the host's to decide).
class KitServices {
public:
    static void Open() { Opened() = true; }
    static void Close() { Opened() = false; }
    static bool IsOpen() { return Opened(); }

private:
    static bool& Opened()
    {
        static bool opened = false;
        return opened;
    }
};

// The framework's door to a kit service: the container's service of that interface, unless a
// host has put another one in its place (a stand-in for a run without the kit, or a test's).
template<class T> class KitService {
public:
    static std::shared_ptr<T> Get()
    {
        if (std::shared_ptr<T> replaced = Replacement()) return replaced;
        if (!KitServices::IsOpen()) return nullptr;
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
