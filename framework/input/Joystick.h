#pragma once

#include <glm/vec2.hpp>

#include "framework/input/InputControl.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// A floating stick: its centre is where the finger went down, its output the offset of the
// finger from there, normalised by `handlerRange`.
class Joystick : public InputControl {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize() override;
    void SetInput(bool enabled) override;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    void SetJoystickVisibility(bool visible);
    bool isAnimated() const { return showGraphics && animated; }

    float handlerRange = 75.0f;
    engine::Ref<engine::CanvasGroup> background;
    engine::Ref<engine::Transform> handler;
    bool moveable = false;
    bool showGraphics = true;
    bool animated = false;
    float showDuration = 2.0f;
    tween::Ease showEase = tween::Ease::OutBack;
    tween::Ease hideEase = tween::Ease::InBack;
    float overShoot = 1.70158f;

    glm::vec2 startPoint { 0.0f };
    glm::vec2 inputData { 0.0f };
    glm::vec2 handlerPoint { 0.0f };
    glm::vec2 backgroundPosition { 0.0f };
    glm::vec2 rectSize { 0.0f };

private:
    // Screen pixels to input-area units, clamped into the area.
    glm::vec2 ToArea(glm::vec2 screen) const;
    void PlaceBackground();

    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Image> inputArea;
    tween::Sequence joystickSequence;
};

} // namespace KV
