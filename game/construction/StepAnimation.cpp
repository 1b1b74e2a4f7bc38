/*
 * Plays a step's scale tween and path tween, either or both, and raises one event at the end.
 * Initialize fills in the targets the scene left unset and has to come before StartAnimation,
 * which starts the enabled parts. Each part's completion callback sets its own flag and calls
 * CheckForEnd, which decides whether the whole animation is over. The path part also turns its
 * follower and passes speed and layer weights to the animator, if there is one.
 */
#include "game/construction/StepAnimation.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/loop/Time.h"
#include "platform/engine/objects/Object.h"
#include "platform/rx/Observable.h"
#include "platform/tween/Linked.h"
#include "platform/tween/TransformTweens.h"

namespace Game {

namespace {

// Movements of this length or less count as standing still, as they give no usable direction.
constexpr float StillMovement = 1e-5f;

glm::quat LookAlong(glm::vec3 direction)
{
    // Normalising a zero vector would divide by zero, so a still object gets the identity
    // rotation.
    if (glm::length(direction) <= StillMovement) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f));
}

} // namespace

float StepAnimation::SpeedParameter(float distance, float deltaTime, float speed)
{
    // Both values are divisors below.
    if (deltaTime <= 0.0f || speed == 0.0f) return 0.0f;
    // The result is a share of the set speed: 0.1 units in 0.02 seconds are 5 units per second,
    // which at a speed of 5 gives 1.
    return distance / deltaTime / speed;
}

void StepAnimation::Initialize(engine::Transform* point, engine::Animator* characterAnimator)
{
    // Handled before the path check, so a step with only a scale part still gets its target.
    // Targets set in the scene win over the ones passed in.
    if (scaleAnimation && !scaleTarget) scaleTarget = engine::Ref<engine::Transform>(point);
    if (!pathAnimation) return;
    if (!pathFollower) pathFollower = engine::Ref<engine::Transform>(point);
    if (!animator) animator = engine::Ref<engine::Animator>(characterAnimator);
}

void StepAnimation::StartAnimation()
{
    if (scaleAnimation) StartScale();
    if (pathAnimation) StartPath();
}

void StepAnimation::StartScale()
{
    // The earlier tween ends before the start scale is set, so it cannot write over it.
    scaleTween.Kill();
    if (!scaleTarget) return;
    if (setStartScale) scaleTarget->SetLocalScale(glm::vec3(startScale));
    scaleTween = tween::Scale(*scaleTarget, scale, scaleDuration);
    tween::LinkTo(scaleTween.SetEase(scaleEase).SetDelay(scaleDelay), *this).OnComplete([this] {
        scaleCompleted = true;
        CheckForEnd();
    });
}

void StepAnimation::StartPath()
{
    if (!pathFollower || !path) return;
    std::vector<glm::vec3> points = path->GetPath().Points();
    // The first and last points are read below, which an empty list does not have.
    if (points.empty()) return;
    engine::Transform& follower = *pathFollower;
    if (snapToStartPosition) {
        follower.SetPosition(points.front());
        // A single point gives no direction, so the rotation is then left alone.
        if (points.size() > 1) follower.SetRotation(LookAlong(points[1] - points[0]));
    }
    pathTween.Kill();
    tween::PathOptions options { spline::PathType::CatmullRom, 10, true };
    pathTween = tween::Path(follower, points, speed, options);
    tween::LinkTo(pathTween.SetEase(ease), *this).OnUpdate([this] { FollowMovement(true); });
    // The points are captured by value, because the callback runs long after the local list is
    // gone.
    pathTween.OnComplete([this, points] {
        if (engine::Transform* moved = pathFollower.Get()) {
            moved->SetPosition(points.back());
            // The final facing follows the last segment: with three points it runs from points[1]
            // to points[2].
            if (points.size() > 1) moved->SetRotation(LookAlong(points.back() - points[points.size() - 2]));
        }
        CompletePath();
    });
    if (!animator) return;
    ApplyLayerWeights(layerWeightsOnStart);
    // Read after the snap, so the jump to the first point does not count as movement.
    lastPos = follower.Position();
    // Ends the subscription of an earlier start, so only one feeds the animator.
    animatorUpdater.Dispose();
    animatorUpdater = rx::EveryLateUpdate().Subscribe([this] { FollowMovement(false); });
    animatorUpdater.EndOnDisable(*this);
}

void StepAnimation::FollowMovement(bool turn)
{
    engine::Transform* follower = pathFollower.Get();
    if (!follower) return;
    glm::vec3 now = follower->Position();
    glm::vec3 moved = now - lastPos;
    lastPos = now;
    if (animator) animator->SetFloat("Speed", SpeedParameter(glm::length(moved), engine::Time().DeltaTime(), speed));
    if (turn) follower->SetRotation(LookAlong(moved));
}

void StepAnimation::CompletePath()
{
    if (animator) {
        // Disposed before the speed is zeroed; a later update could otherwise write a new value
        // over the 0.
        animatorUpdater.Dispose();
        animator->SetFloat("Speed", 0.0f);
        ApplyLayerWeights(layerWeightsOnEnd);
    }
    pathCompleted = true;
    CheckForEnd();
}

void StepAnimation::ApplyLayerWeights(const std::vector<float>& weights)
{
    if (!animator) return;
    // Stops at the shorter of the list and the animator's layers: three weights on a two-layer
    // animator set layers 0 and 1. Layers past the end of the list keep their weight.
    for (size_t i = 0; i < weights.size() && static_cast<int>(i) < animator->LayerCount(); ++i)
        animator->SetLayerWeight(static_cast<int>(i), weights[i]);
}

void StepAnimation::CheckForEnd()
{
    // A part holds up the end only when it is both enabled and marked for checking. With neither
    // part marked, the first one to complete ends the animation and the other is killed midway.
    if (pathAnimation && checkPathAnimationForEnd && !pathCompleted) return;
    if (scaleAnimation && checkScaleAnimationForEnd && !scaleCompleted) return;
    // Both tweens are killed before the event is raised, so a handler that starts the animation
    // again does not lose its new tweens.
    pathTween.Kill();
    scaleTween.Kill();
    OnAnimationsCompleted.Raise();
}

void StepAnimation::Describe(engine::ComponentRegistry& registry)
{
    // Only settings are registered; completion flags, tweens and the last position are running
    // state.
    registry.AddComponent<StepAnimation>("StepAnimation")
        .Field("scaleAnimation", &StepAnimation::scaleAnimation)
        .Field("scaleTarget", &StepAnimation::scaleTarget)
        .Field("setStartScale", &StepAnimation::setStartScale)
        .Field("startScale", &StepAnimation::startScale)
        .Field("scale", &StepAnimation::scale)
        .Field("scaleDelay", &StepAnimation::scaleDelay)
        .Field("scaleDuration", &StepAnimation::scaleDuration)
        .Field("scaleEase", &StepAnimation::scaleEase)
        .Field("checkScaleAnimationForEnd", &StepAnimation::checkScaleAnimationForEnd)
        .Field("pathAnimation", &StepAnimation::pathAnimation)
        .Field("snapToStartPosition", &StepAnimation::snapToStartPosition)
        .Field("pathFollower", &StepAnimation::pathFollower)
        .Field("path", &StepAnimation::path)
        .Field("speed", &StepAnimation::speed)
        .Field("ease", &StepAnimation::ease)
        .Field("animator", &StepAnimation::animator)
        .Field("layerWeightsOnStart", &StepAnimation::layerWeightsOnStart)
        .Field("layerWeightsOnEnd", &StepAnimation::layerWeightsOnEnd)
        .Field("checkPathAnimationForEnd", &StepAnimation::checkPathAnimationForEnd);
}

} // namespace Game
