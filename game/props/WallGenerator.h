#pragma once

#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Authoring tool: turns every piece below it into a wall piece that reveals itself when the
// player's vehicle touches it.
class WallGenerator : public engine::Behaviour {
public:
    // Wraps each piece (every transform below, in hierarchy order) in an object "Wall <i>" with a
    // trigger box and a HiddenObject that reveals that piece on contact with "Player".
    void GenerateWall();

    static void Describe(engine::ComponentRegistry& registry);
};

} // namespace Game
