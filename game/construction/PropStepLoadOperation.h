#pragma once

#include <vector>

#include "game/props/HiddenObject.h"
#include "game/construction/StepLoadOperation.h"

namespace Game {

class PropStepLoadOperation : public StepLoadOperation {
public:
    void LoadStep() override;
    void GetProps();

    std::vector<engine::Ref<HiddenObject>> hiddenObjects;
};

} // namespace Game
