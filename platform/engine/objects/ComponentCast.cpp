/*
 * Numbers component types 0, 1, 2 and so on in the order they are first asked for.
 */
#include "platform/engine/objects/ComponentCast.h"

#include <typeindex>
#include <unordered_map>

namespace engine {

uint32_t ComponentTypeIndex(const std::type_info& type)
{
    static std::unordered_map<std::type_index, uint32_t> indices;
    // The size is read before the insertion, so the first type gets 0; a known type keeps its
    // number.
    return indices.try_emplace(type, static_cast<uint32_t>(indices.size())).first->second;
}

} // namespace engine
