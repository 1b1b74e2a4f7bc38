#pragma once

#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace KV::Utility {

// Scenes may carry it; it has no behaviour.
class ObjectSpawner : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);
};

} // namespace KV::Utility
