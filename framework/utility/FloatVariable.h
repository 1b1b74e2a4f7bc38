#pragma once

#include <string>

#include "platform/engine/scenes/DataAsset.h"

namespace engine {
class ComponentRegistry;
} // namespace engine

namespace KV {

// A shared tunable: users read `value` whenever they need it.
class FloatVariable : public engine::DataAsset {
public:
    // The remote key.
    std::string variableName;
    float value = 0.0f;

    static void Describe(engine::ComponentRegistry& registry);
};

} // namespace KV
