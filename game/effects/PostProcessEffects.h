/*
 * Declares the vignette mover, which needs Initialize before the first stamina event, as that is
 * where its resting height and handlers come from.
 */
#pragma once

#include "framework/boot/IInitializable.h"
#include "framework/events/EventArgs.h"
#include "platform/engine/objects/Object.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Moves the low-stamina vignette into view while stamina is low.
class PostProcessEffects : public engine::Behaviour, public KV::IInitializable {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize() override;
    // Replaces a move still under way.
    void SetVignette(float height, float duration);
    void OnLowStaminaStart(KV::Managers::Events::EventArgs* args);
    void OnLowStaminaEnd(KV::Managers::Events::EventArgs* args);

    engine::Ref<engine::Transform> staminaEndPP;
    float transitionDuration = 0.3f;
    // Height while stamina is low.
    float targetY = 0.0f;

private:
    // Height to return to, taken from the scene.
    float defaultY_ = 0.0f;
    tween::Tween moveTween_;
};

} // namespace Game
