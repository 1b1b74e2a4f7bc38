#pragma once

#include <glm/vec4.hpp>

namespace Game {

// One wall-colour choice of the colour bundles: the painters' spray and the wall it leaves.
struct WallColorData {
    glm::vec4 sprayColor{1.0f};
    glm::vec4 wallColor{1.0f};
};

} // namespace Game
