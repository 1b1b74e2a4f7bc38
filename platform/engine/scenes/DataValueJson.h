#pragma once

#include <nlohmann/json.hpp>

#include "platform/engine/scenes/DataValue.h"

namespace engine {

// The engine's content reader keeps its trees as nlohmann-json; only its own sources see that.
struct DataValueAccess {
    static DataValue View(const nlohmann::json& node) { return DataValue(nullptr, &node); }
    static DataValue Own(nlohmann::json value)
    {
        auto owned = std::make_shared<const nlohmann::json>(std::move(value));
        const void* node = owned.get();
        return DataValue(std::move(owned), node);
    }
    static const nlohmann::json& Json(const DataValue& value);
    static DataValue Element(const DataValue& value, const nlohmann::json& node)
    {
        return DataValue(value.owner_, &node);
    }
};

// A view of `node`, which must outlive it.
inline DataValue ViewOf(const nlohmann::json& node)
{
    return DataValueAccess::View(node);
}

inline DataValue CopyOf(nlohmann::json value)
{
    return DataValueAccess::Own(std::move(value));
}

inline const nlohmann::json& JsonOf(const DataValue& value)
{
    return DataValueAccess::Json(value);
}

} // namespace engine
