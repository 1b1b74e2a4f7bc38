#pragma once

#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/Ref.h"
#include "platform/engine/scenes/Scenes.h"

#include <map>
#include <string>
#include <string_view>
#include <typeindex>

namespace Tavelund::Native {

// Receivers of platform callbacks, addressed by object name: each is a child of one persistent
// "NativeProxyParent" object, registered per component type and name.
class NativeProxyUtility {
public:
    template<class T> static T& GetOrAddNativeProxy(const std::string& name)
    {
        if (T* existing = GetNativeProxy<T>(name)) return *existing;
        engine::Object& child = engine::Scenes().CreateObject(name, &NativeProxyParent().GetTransform());
        T& proxy = child.AddComponent<T>();
        Proxies(typeid(T))[name] = engine::Ref<engine::Component>(proxy);
        return proxy;
    }

    template<class T> static T* GetNativeProxy(const std::string& name)
    {
        auto& proxies = Proxies(typeid(T));
        auto found = proxies.find(name);
        return found == proxies.end() ? nullptr : dynamic_cast<T*>(found->second.Get());
    }

    // True when a proxy was registered under that name; its object is destroyed when alive.
    template<class T> static bool RemoveNativeProxy(const std::string& name) { return Remove(typeid(T), name); }

    // Made on first use at the origin and kept across scene loads.
    static engine::Object& NativeProxyParent();

private:
    static std::map<std::string, engine::Ref<engine::Component>>& Proxies(std::type_index type);
    static bool Remove(std::type_index type, const std::string& name);
};

} // namespace Tavelund::Native
