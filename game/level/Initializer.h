#pragma once

#include "framework/boot/KVSceneBehaviour.h"

namespace Game {

// Starts the level scene's components once the scene has loaded: every IInitializable on
// its object and below, inactive ones included, in hierarchy order.
class Initializer : public KV::KVSceneBehaviour {
public:
    void OnSceneLoadComplete() override;

    bool runInitializer = true;
};

} // namespace Game
