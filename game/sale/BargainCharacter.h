/*
 * Declares a sale figure that walks in and out by tweens and can play a handshake. Callers chain
 * their next step through the optional completion of a walk, while timing and easing come from the
 * registered fields.
 */
#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Animator.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// A figure of the sale: walks in to the meeting point and out again, and shakes hands.
class BargainCharacter : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    static void Describe(engine::ComponentRegistry& registry);

    void MoveToBargainPoint(Action completed = {});
    void MoveToDefaultPoint(Action completed = {});
    void MoveTo(glm::vec3 position, float duration, tween::Ease ease, Action completed);
    void SetSize(float size, float duration, tween::Ease ease);
    void AcceptOffer();

    // Read as a local position, so it marks the intended spot only if its parent space matches
    // that of the figure.
    engine::Ref<engine::Transform> bargainPoint;
    float moveDuration = 1.0f;
    tween::Ease moveEase = tween::Ease::Linear;
    float showScaleDuration = 0.3f;
    float hideScaleDuration = 0.3f;
    tween::Ease showScaleEase = tween::Ease::OutBack;
    tween::Ease hideScaleEase = tween::Ease::InBack;

protected:
    void Awake() override;

private:
    // Local position taken in Awake; the origin until then.
    glm::vec3 defaultPos { 0.0f };
    engine::Ref<engine::Animator> _anim;
    // Separate handles let the move and the scaling run together and be replaced independently.
    tween::Tween moveTween;
    tween::Tween sizeTween;
};

} // namespace Game
