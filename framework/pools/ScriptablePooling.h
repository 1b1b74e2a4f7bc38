#pragma once

#include <string>
#include <vector>

#include "platform/engine/scenes/DataAsset.h"
#include "platform/engine/scenes/Prefab.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// One pool's description. Entry k of the asset fills PoolID k; `poolName` finds the entry
// when a pool has to grow, so both must agree.
struct PoolObject {
    static void Describe(engine::ComponentRegistry& registry);

    engine::Prefab objectTemplate;
    std::string poolName;
    int32_t objectCount = 0;
    bool goBackOnDisable = false;

    // An authoring hook.
    void OnTemplateSet() { }
};

class ScriptablePooling : public engine::DataAsset {
public:
    static void Describe(engine::ComponentRegistry& registry);

    std::vector<PoolObject> poolObjects;
};

} // namespace KV
