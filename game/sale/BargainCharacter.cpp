/*
 * Moves a sale figure between its starting place and the bargain point while scaling it in or out.
 * The two public walks each start a move tween and a size tween side by side, and only the move
 * reports completion. Awake has to run first, because it records the starting place and finds the
 * animator.
 */
#include "game/sale/BargainCharacter.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/tween/TransformTweens.h"

namespace Game {

void BargainCharacter::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<BargainCharacter>("BargainCharacter")
        .Field("bargainPoint", &BargainCharacter::bargainPoint)
        .Field("moveDuration", &BargainCharacter::moveDuration)
        .Field("moveEase", &BargainCharacter::moveEase)
        .Field("showScaleDuration", &BargainCharacter::showScaleDuration)
        .Field("hideScaleDuration", &BargainCharacter::hideScaleDuration)
        .Field("showScaleEase", &BargainCharacter::showScaleEase)
        .Field("hideScaleEase", &BargainCharacter::hideScaleEase);
}

void BargainCharacter::Awake()
{
    _anim = engine::Ref<engine::Animator>(GetComponentInChildren<engine::Animator>(true));
    defaultPos = GetTransform().LocalPosition();
}

// The object is activated before it walks in, as it may have been inactive until now. Without a
// bargain point the figure heads for its starting place, and the completion is still attached, so
// a caller waiting for it can go on.
void BargainCharacter::MoveToBargainPoint(Action completed)
{
    GetObject().SetActive(true);
    glm::vec3 target = bargainPoint ? bargainPoint->LocalPosition() : defaultPos;
    MoveTo(target, moveDuration, moveEase, std::move(completed));
    SetSize(1.0f, showScaleDuration, showScaleEase);
}

// Leaving scales the figure to zero but does not deactivate the object.
void BargainCharacter::MoveToDefaultPoint(Action completed)
{
    MoveTo(defaultPos, moveDuration, moveEase, std::move(completed));
    SetSize(0.0f, hideScaleDuration, hideScaleEase);
}

void BargainCharacter::MoveTo(glm::vec3 position, float duration, tween::Ease ease, Action completed)
{
    // A new move replaces the running one, so two tweens never pull the same position to different
    // targets.
    moveTween.Kill();
    moveTween = tween::LocalMove(GetTransform(), position, duration);
    moveTween.SetEase(ease);
    if (completed) moveTween.OnComplete(std::move(completed));
}

void BargainCharacter::SetSize(float size, float duration, tween::Ease ease)
{
    sizeTween.Kill();
    sizeTween = tween::Scale(GetTransform(), size, duration);
    sizeTween.SetEase(ease);
}

void BargainCharacter::AcceptOffer()
{
    if (engine::Animator* animator = _anim.Get()) animator->SetTrigger("HandShake");
}

} // namespace Game
