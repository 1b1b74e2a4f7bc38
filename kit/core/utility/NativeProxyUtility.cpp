/*
 * Keeps components in a table by type and then by name, and the persistent parent object they hang
 * under. The templates in the header look up and add entries through Proxies, and Remove takes
 * them out.
 */
#include "kit/core/utility/NativeProxyUtility.h"

#include <unordered_map>

namespace Tavelund::Native {

namespace {

std::unordered_map<std::type_index, std::map<std::string, engine::Ref<engine::Component>>> registered;
engine::Ref<engine::Object> parent;

} // namespace

engine::Object& NativeProxyUtility::NativeProxyParent()
{
    if (engine::Object* existing = parent.Get()) return *existing;
    engine::Object& made = engine::Scenes().CreateObject("NativeProxyParent");
    engine::DontDestroyOnLoad(made);
    parent = &made;
    return made;
}

std::map<std::string, engine::Ref<engine::Component>>& NativeProxyUtility::Proxies(std::type_index type)
{
    // The first use of a type inserts an empty map, so callers need no check for a missing type.
    return registered[type];
}

bool NativeProxyUtility::Remove(std::type_index type, const std::string& name)
{
    auto& proxies = Proxies(type);
    auto found = proxies.find(name);
    if (found == proxies.end()) return false;
    // An entry whose component has already gone is still erased and reported as true.
    if (engine::Component* proxy = found->second.Get()) engine::Destroy(proxy->GetObject());
    proxies.erase(found);
    return true;
}

} // namespace Tavelund::Native
