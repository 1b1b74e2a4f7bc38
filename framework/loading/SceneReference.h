#pragma once

#include <string>

namespace engine {
class ComponentRegistry;
}

namespace KV {

// A scene named by its path, as the scene loader takes it ("Levels/House01").
struct SceneReference {
    static void Describe(engine::ComponentRegistry& registry);

    std::string scenePath;

    const std::string& ScenePath() const { return scenePath; }
    operator const std::string&() const { return scenePath; }
};

} // namespace KV
