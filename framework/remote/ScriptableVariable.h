#pragma once

#include <string>

#include "platform/engine/scenes/DataAsset.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// A shared tunable that can be overridden by the remote configuration. Users read the
// subclass's `value` whenever they need it; the asset's data keeps the default.
class ScriptableVariable : public engine::DataAsset {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // Rereads the value from the remote configuration fetched so far; a missing key or a text
    // that does not convert leaves it as it is.
    virtual void GetFromRemote() { }

    // The remote key of the boolean and float kinds.
    std::string variableName;
};

} // namespace KV
