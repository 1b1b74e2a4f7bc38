#pragma once

#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace KV::Utility {

// Publishes its position as the global shader vector "EffectorPosition" every frame.
class StrandEffector : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

protected:
    void Update() override;
};

} // namespace KV::Utility
