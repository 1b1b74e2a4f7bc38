#include "platform/engine/render/ShaderProperties.h"

#include <mutex>
#include <string>

namespace engine {

// Ids are shared by the whole process, unlike the per-engine values stored under them; the mutex
// guards the common table.
int PropertyToID(std::string_view name)
{
    static std::mutex mutex;
    static std::unordered_map<std::string, int> ids;
    std::lock_guard lock(mutex);
    // A known name keeps its id; new ones count up from 0.
    auto [entry, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()));
    return entry->second;
}

void ShaderProperties::Clear()
{
    floats_.clear();
    colors_.clear();
    vectors_.clear();
    textures_.clear();
}

} // namespace engine
