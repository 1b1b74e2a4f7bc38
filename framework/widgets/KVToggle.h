/*
 * Keeps a switch's state, its look in each state and the handle of its slide. Callers use Setup to
 * give the initial state and a listener; after that, pointer events drive the changes.
 */
#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// An on/off switch whose knob slides between two positions; a tap flips it.
class KVToggle : public engine::Behaviour, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Setup(bool isEnabled, std::function<void(bool)> onValueChanged);
    // Moves only the knob; `value` and the sprite stay as they are.
    void MoveKnob(glm::vec2 position);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    // Writing this directly updates neither sprite nor knob and calls no listener.
    bool value = false;
    engine::Ref<engine::Image> icon;
    std::string activeSprite;
    std::string passiveSprite;
    // Both positions are anchored positions of the icon's RectTransform.
    glm::vec2 disablePosition { 0.0f };
    glm::vec2 enabledPosition { 0.0f };
    float transitionDuration = 0.4f;
    // This curve runs slightly past both ends, so the knob briefly leaves the range between the
    // two positions.
    tween::Ease ease = tween::Ease::InOutBack;
    bool useHaptic = false;

private:
    void ShowSprite();

    // May be empty, in which case a flip isn't reported.
    std::function<void(bool)> _onValueChanged;
    tween::Tween transition_;
};

} // namespace KV
