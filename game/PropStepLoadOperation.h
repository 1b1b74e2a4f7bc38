/*
 * Declares a step load operation that holds a list of references to hidden objects.
 */
#pragma once

#include <vector>

#include "game/HiddenObject.h"
#include "game/StepLoadOperation.h"

namespace Game {

class PropStepLoadOperation : public StepLoadOperation {
public:
    void LoadStep() override;
    void GetProps();

    std::vector<engine::Ref<HiddenObject>> hiddenObjects;
};

} // namespace Game
