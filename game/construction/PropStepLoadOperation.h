/*
 * Load operation for steps whose end state is simply a set of shown props.
 */
#pragma once

#include <vector>

#include "game/construction/StepLoadOperation.h"
#include "game/props/HiddenObject.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

class PropStepLoadOperation : public StepLoadOperation {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void LoadStep() override;
    void GetProps();

    // A list that already has entries is used as it stands; children are not added to it.
    std::vector<engine::Ref<HiddenObject>> hiddenObjects;
};

} // namespace Game
