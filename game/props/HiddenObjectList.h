#pragma once

#include <vector>

#include "game/props/HiddenObject.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

class HiddenObjectList : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // Reveals every listed object, in order.
    void HideAll();

    std::vector<engine::Ref<HiddenObject>> hiddenObjects;
};

} // namespace Game
