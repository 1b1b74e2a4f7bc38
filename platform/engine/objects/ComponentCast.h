#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/objects/Component.h"

namespace engine {

// A dense number for each concrete component type, given when a component is attached.
uint32_t ComponentTypeIndex(const std::type_info& type);

// What dynamic_cast<T*> gives a component, learned once per concrete type and query type: the
// cast's offset for a given most-derived type never changes, so later checks are a table read.
// Like the scene itself, it belongs to the engine's thread.
template<class T> class ComponentCast {
public:
    static T* From(Component* component)
    {
        if constexpr (std::is_base_of_v<T, Component>) {
            return component;
        } else {
            uint32_t type = component->typeIndex_;
            if (type >= offsets_.size() || offsets_[type] == Unknown) Learn(component);
            int32_t offset = offsets_[type];
            return offset == Absent ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
        }
    }

private:
    static constexpr int32_t Unknown = INT32_MIN;
    static constexpr int32_t Absent = INT32_MIN + 1;

    static void Learn(Component* component)
    {
        uint32_t type = component->typeIndex_;
        if (type >= offsets_.size()) offsets_.resize(type + 1, Unknown);
        T* cast = dynamic_cast<T*>(component);
        offsets_[type] =
            cast ? static_cast<int32_t>(reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component)) : Absent;
    }

    static inline std::vector<int32_t> offsets_;
};

} // namespace engine
