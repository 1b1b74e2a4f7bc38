#pragma once

#include <vector>

#include "game/props/HiddenObject.h"

namespace Game {

class HiddenObjectList : public engine::Behaviour {
public:
    // Reveals every listed object, in order.
    void HideAll();

    std::vector<engine::Ref<HiddenObject>> hiddenObjects;
};

} // namespace Game
