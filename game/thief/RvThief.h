#pragma once

#include "framework/events/EventArgs.h"
#include "game/thief/IClickable.h"
#include "game/thief/RvElement.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/render/Animator.h"
#include "platform/spline/SplineFollower.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// A thief that runs off along its own path the first time the player drives after a step has
// started; tapped, it falls and offers its loot for a video; driving on makes it run again.
class RvThief : public RvElement, public IClickable {
public:
    static constexpr const char* Placement = "Thief_RV";

    static void Describe(engine::ComponentRegistry& registry);

    void OnStepStart(KV::Managers::Events::EventArgs* args);
    // The hold start of the level.
    void OnPointerDown(KV::Managers::Events::EventArgs* args);
    void OnPointerDown() override { }
    void OnPointerUp() override;
    void StartHeist();
    void Fall();
    void StandUp();
    void TakeReward();
    void SetSpeed(float speed, float time, tween::Ease ease);

    bool HeistStarted() const { return heistStarted; }
    bool HeistEnded() const { return heistEnded; }
    bool IsFalled() const { return isFalled; }

    engine::Ref<engine::Animator> thiefAnimator;
    engine::Ref<spline::SplineFollower> thief;
    engine::Ref<engine::Collider> clickCollider;
    float runSpeed = 4.0f;
    float fallSpeedChangeTime = 0.2f;
    float standUpSpeedChangeTime = 0.5f;

protected:
    void Start() override;
    void DropCoin(float amount, glm::vec3 offset) override;

private:
    void SetClickable(bool clickable);
    void SetRunning(bool running);

    bool heistStarted = false;
    bool heistEnded = false;
    bool isFalled = false;
    tween::Tween speedTween;
    tween::Tween shrinkTween_;
};

} // namespace Game
