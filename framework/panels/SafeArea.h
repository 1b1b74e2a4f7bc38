#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/ui/Rect.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// Keeps the top of a panel below a display cut-out: the rectangle's upper-right anchor follows
// the screen's safe area, moved by `offset` pixels when a cut-out lowers its top.
class SafeArea : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // A top this close to the screen's is no cut-out.
    static constexpr float CutOutTolerance = 10.0f;

    float offset = 0.0f;

protected:
    void Start() override;

private:
    engine::Ref<engine::RectTransform> rect_;
    engine::Rect safeArea_;
    glm::vec2 maxAnchor_ { 1.0f };
};

} // namespace KV
