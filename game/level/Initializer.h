#pragma once

#include "framework/boot/KVSceneBehaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Starts the level scene's components once the scene has loaded: every IInitializable on
// its object and below, inactive ones included, in hierarchy order.
class Initializer : public KV::KVSceneBehaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void OnSceneLoadComplete() override;

    bool runInitializer = true;
};

} // namespace Game
