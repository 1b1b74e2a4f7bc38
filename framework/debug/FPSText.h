#pragma once

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/ui/Text.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// The smoothed frame rate as a whole number on a text.
class FPSText : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    engine::Ref<engine::Text> fpsText;
    float deltaTime = 0.0f;

protected:
    void Update() override;
};

} // namespace KV
