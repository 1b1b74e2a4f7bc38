#pragma once

#include <glm/vec4.hpp>

#include "platform/engine/scenes/DataAsset.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// A colour bundle's walls: the paint vehicle's spray colour and the painted walls' colour.
class WallColorData : public engine::DataAsset {
public:
    static void Describe(engine::ComponentRegistry& registry);

    glm::vec4 sprayColor { 1.0f };
    glm::vec4 wallColor { 1.0f };
};

} // namespace Game
