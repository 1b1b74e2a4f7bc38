/*
 * Holds the settings and running state of a step animation, in two groups that work alone or
 * together: scale and path. Owners call Initialize, then StartAnimation, and listen to
 * OnAnimationsCompleted.
 */
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "base/Event.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/render/Animator.h"
#include "platform/rx/Disposable.h"
#include "platform/spline/SplinePath.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// The start or end animation of a step: a scale part, a path part, or both.
class StepAnimation : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // Both arguments are fallbacks, used only where the matching field is unset and its part is
    // enabled.
    void Initialize(engine::Transform* point, engine::Animator* characterAnimator);
    void StartAnimation();

    // The animator's "Speed" for a movement of `distance` over one frame; 0 when the frame or
    // the speed is 0.
    static float SpeedParameter(float distance, float deltaTime, float speed);

    base::Event<> OnAnimationsCompleted;

    bool scaleAnimation = false;
    engine::Ref<engine::Transform> scaleTarget;
    bool setStartScale = false;
    // Applied only when setStartScale is on; otherwise the tween begins at the target's current
    // scale.
    float startScale = 0.0f;
    float scale = 1.0f;
    float scaleDelay = 0.0f;
    float scaleDuration = 0.5f;
    tween::Ease scaleEase = tween::kDefaultEase;
    // Makes the end event wait for the scale part, which then needs a target to be able to
    // complete.
    bool checkScaleAnimationForEnd = false;

    bool pathAnimation = false;
    bool snapToStartPosition = false;
    engine::Ref<engine::Transform> pathFollower;
    engine::Ref<spline::SplinePath> path;
    float speed = 5.0f;
    tween::Ease ease = tween::Ease::Linear;
    engine::Ref<engine::Animator> animator;
    // The index in the list is the animator layer.
    std::vector<float> layerWeightsOnStart;
    std::vector<float> layerWeightsOnEnd;
    // Makes the end event wait for the path part, which then needs a follower and a path with
    // points.
    bool checkPathAnimationForEnd = false;

private:
    void StartScale();
    void StartPath();
    void CompletePath();
    void CheckForEnd();
    void FollowMovement(bool turn);
    void ApplyLayerWeights(const std::vector<float>& weights);

    bool pathCompleted = false;
    bool scaleCompleted = false;
    tween::Tween pathTween;
    tween::Tween scaleTween;
    // Follower position at the previous measurement, from which the next movement is taken.
    glm::vec3 lastPos { 0.0f };
    rx::Disposable animatorUpdater;
};

} // namespace Game
