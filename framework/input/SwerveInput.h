#pragma once

#include <glm/vec3.hpp>

#include "framework/events/EventArgs.h"
#include "framework/input/InputControl.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/ui/Image.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// Relative drag: each drag sample is the finger's move since the last one, as a share of the
// screen width times the configured sensitivity. One record serves every event it raises, so
// listeners must read it during the call.
class SwerveInput : public InputControl {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize() override;
    void SetInput(bool enabled) override;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    float sensitivity = 1.0f;
    glm::vec3 lastPosition { 0.0f };

private:
    Managers::Events::Vector3Args axisArgs;
    engine::Ref<engine::Image> inputArea;
};

} // namespace KV
