#pragma once

#include <string>

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/ui/Rect.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// A smoothed frame time drawn as a label near the screen's top left, "16.7 ms (60 fps)".
class FPSDisplay : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // What the label shows now, and where.
    std::string LabelText() const;
    engine::Rect LabelRect() const;
    int FontSize() const;

    float deltaTime = 0.0f;

protected:
    void Update() override;
};

} // namespace KV
