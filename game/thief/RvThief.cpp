/*
 * Drives a thief through waiting, running, fallen and ended. A step start sizes the reward and
 * begins listening for hold starts; the first hold sets the thief running, a tap knocks it down
 * and opens the panel, and the next hold closes the panel and sends it off again. The loop repeats
 * until a video is paid for, after which heistEnded blocks every transition. The follower's speed,
 * the animator flags and the click collider are changed together at each transition.
 */
#include "game/thief/RvThief.h"

#include "framework/boot/MainManager.h"
#include "framework/currencies/CurrencyDropManager.h"
#include "game/level/Bus.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

// The bus handler, not the tap of the same name.
constexpr auto HoldStart = static_cast<void (RvThief::*)(KV::Managers::Events::EventArgs*)>(&RvThief::OnPointerDown);

} // namespace

void RvThief::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<RvThief>("RvThief")
        .Base<RvElement>()
        .Field("thiefAnimator", &RvThief::thiefAnimator)
        .Field("thief", &RvThief::thief)
        .Field("clickCollider", &RvThief::clickCollider)
        .Field("runSpeed", &RvThief::runSpeed)
        .Field("fallSpeedChangeTime", &RvThief::fallSpeedChangeTime)
        .Field("standUpSpeedChangeTime", &RvThief::standUpSpeedChangeTime);
}

void RvThief::Start()
{
    Bus::RegisterForLevel(EventTypes::OnStepStart, Bus::BusCallback::Bind<&RvThief::OnStepStart>(this));
}

void RvThief::OnStepStart(KV::Managers::Events::EventArgs*)
{
    if (heistEnded) return;
    Bus::RegisterForLevel(EventTypes::OnHoldStart, Bus::BusCallback::Bind<HoldStart>(this));
    // Recomputed at each step start until the heist ends, so the offer follows the current upgrade
    // price.
    ComputeReward();
}

void RvThief::OnPointerDown(KV::Managers::Events::EventArgs*)
{
    // The first hold starts the run and later ones only raise a fallen thief; a hold while it is
    // already running changes nothing.
    if (!heistStarted)
        StartHeist();
    else if (isFalled)
        StandUp();
}

void RvThief::OnPointerUp()
{
    // Only a running thief can be knocked down, so a second release cannot open a second panel.
    if (!isFalled && heistStarted && !heistEnded) Fall();
}

void RvThief::StartHeist()
{
    heistStarted = true;
    if (spline::SplineFollower* follower = thief.Get()) follower->SetFollow(true);
    SetSpeed(runSpeed, standUpSpeedChangeTime, tween::Ease::Flash);
    SetRunning(true);
    // The collider is on only while the thief runs, and Fall turns it off, so taps do not hit a
    // thief lying down.
    SetClickable(true);
}

void RvThief::Fall()
{
    if (heistEnded) return;
    isFalled = true;
    SetSpeed(0.0f, fallSpeedChangeTime, tween::Ease::Flash);
    SetRunning(false);
    SetClickable(false);
    // A video can outlast the thief, so the callback holds a Ref and does nothing once the thief
    // is gone.
    engine::Ref<RvThief> self(this);
    OpenPanel(
        [self] {
            if (RvThief* paid = self.Get()) paid->TakeReward();
        },
        Placement);
}

void RvThief::StandUp()
{
    if (heistEnded) return;
    isFalled = false;
    SetSpeed(runSpeed, standUpSpeedChangeTime, tween::Ease::Flash);
    SetRunning(true);
    // Closing must come before forgetting, because ClosePanel reaches the panel through the
    // reference that ForgetPanel clears.
    ClosePanel();
    ForgetPanel();
    SetClickable(true);
}

void RvThief::TakeReward()
{
    // One video pays once, however often its claim is answered.
    if (heistEnded) return;
    // The panel hides itself once this callback returns; forgetting it keeps a later disable from
    // closing it again.
    ForgetPanel();
    heistEnded = true;
    // Both handlers are unregistered with the same bindings they were registered with, so later
    // steps and holds no longer reach this thief.
    Bus::Unregister(EventTypes::OnHoldStart, Bus::BusCallback::Bind<HoldStart>(this));
    Bus::Unregister(EventTypes::OnStepStart, Bus::BusCallback::Bind<&RvThief::OnStepStart>(this));
    SpawnMoney();
    shrinkTween_ = tween::Scale(GetTransform(), 0.0f, 0.5f);
    shrinkTween_.SetDelay(0.1f).SetEase(tween::Ease::OutBack, 3.0f);
}

void RvThief::SetSpeed(float speed, float time, tween::Ease ease)
{
    // Fall and StandUp can follow each other faster than a tween lasts. Killing the old one leaves
    // a single writer, and the new one starts from the current speed: with the defaults, a fall
    // goes from 4 to 0 in 0.2 seconds.
    speedTween.Kill();
    spline::SplineFollower* follower = thief.Get();
    if (!follower) return;
    engine::Ref<spline::SplineFollower> held(follower);
    speedTween = tween::To<float>([held] { return held ? held->FollowSpeed() : 0.0f; },
        [held](const float& value) {
            if (held) held->SetFollowSpeed(value);
        },
        speed, time);
    speedTween.SetEase(ease);
}

void RvThief::SetRunning(bool running)
{
    engine::Animator* animator = thiefAnimator.Get();
    if (!animator) return;
    // The two flags are always opposite, so the animator is never told to run and fall at once.
    animator->SetBool("Fall", !running);
    animator->SetBool("Run", running);
}

void RvThief::SetClickable(bool clickable)
{
    if (engine::Collider* collider = clickCollider.Get()) collider->SetEnabled(clickable);
}

void RvThief::DropCoin(float amount, glm::vec3 offset)
{
    // The scatter is added to the spawn point itself, with no separate landing point as the safe
    // has.
    KV::MainManager::Instance().CurrencyDropManager().CurrencyDropElement(
        KV::CurrencyDropElement::Dollar, SpawnPoint() + offset, 1.0f, amount, 0, true, endDelay, jumpTime, 0.75f);
}

} // namespace Game
