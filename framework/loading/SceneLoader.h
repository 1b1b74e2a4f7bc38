#pragma once

#include <string>
#include <vector>

#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace KV::Utility {

// At start, replaces every scene by the one the saved "Level" picks from `sceneNames`.
class SceneLoader : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // The scene for the saved level, or nothing without names.
    std::string ChosenScene() const;

    std::vector<std::string> sceneNames;

protected:
    void Start() override;
};

} // namespace KV::Utility
