#pragma once

#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Puts a step finished in an earlier session straight into its end state.
class StepLoadOperation : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    virtual void LoadStep() = 0;
};

} // namespace Game
