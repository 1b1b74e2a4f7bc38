#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// A scene component started after every load, in ascending priority, inactive ones included.
class KVSceneBehaviour : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    virtual void OnSceneLoadComplete() = 0;

    // Starts every such component of every loaded scene.
    static void Initialize();
    static void setLog(bool logOn) { LoggingOn = logOn; }

    int32_t priorityLevel = 0;

    static inline std::vector<engine::Ref<KVSceneBehaviour>> SceneBehaviours;
    static inline bool LoggingOn = false;
};

struct KVSceneComparer {
    int Compare(const KVSceneBehaviour& x, const KVSceneBehaviour& y) const
    {
        return x.priorityLevel > y.priorityLevel ? 1 : x.priorityLevel < y.priorityLevel ? -1 : 0;
    }
    bool operator()(const KVSceneBehaviour* x, const KVSceneBehaviour* y) const { return Compare(*x, *y) < 0; }
};

} // namespace KV
