#pragma once

#include "platform/engine/loop/Routine.h"
#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// Puts the game back to its managers alone: lives in "EmptyScene", unloads every other scene
// but "ManagerScene", makes sure the managers are loaded and started again, then lets
// "EmptyScene" go too.
class SceneUnloader : public engine::Behaviour {
public:
    static constexpr const char* EmptyScene = "EmptyScene";
    static constexpr const char* ManagerScene = "ManagerScene";

    engine::Routine UnloadScenes();

    static void Describe(engine::ComponentRegistry& registry);
};

} // namespace KV
