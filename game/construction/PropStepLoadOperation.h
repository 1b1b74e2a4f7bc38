#pragma once

#include <vector>

#include "game/construction/StepLoadOperation.h"
#include "game/props/HiddenObject.h"

namespace Game {

class PropStepLoadOperation : public StepLoadOperation {
public:
    void LoadStep() override;
    void GetProps();

    std::vector<engine::Ref<HiddenObject>> hiddenObjects;
};

} // namespace Game
