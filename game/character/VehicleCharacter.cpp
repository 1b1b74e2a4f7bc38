/*
 * Drives a spline-following character by press and hold. A press ramps currentSpeed_ up with a
 * tween and starts a per-frame stamina drain; a release or empty stamina ramps it back to zero.
 * Every speed change ends in UpdateSpeed, which feeds the follower and the animator. Initialize
 * comes first and can be repeated for a new step, StartCharacter then begins listening for holds,
 * and StopCharacter ends that.
 */
#include "game/character/VehicleCharacter.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <algorithm>

#include "framework/boot/MainManager.h"
#include "framework/pools/PoolingManager.h"
#include "game/level/Bus.h"
#include "game/level/Level.h"
#include "platform/engine/loop/Console.h"
#include "platform/rx/Observable.h"
#include "platform/tween/Linked.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

void ResetLocalPose(engine::Transform& transform)
{
    transform.SetLocalPosition(glm::vec3(0.0f));
    // glm takes w first, so this is the identity rotation.
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
}

} // namespace

// Read from the running level on each call, not cached; without a level or player data it is 1,
// which leaves the speed unchanged.
float VehicleCharacter::SpeedMultiplier() const
{
    Level* level = Level::Running();
    PlayerDataController* data = level ? level->PlayerData() : nullptr;
    return data ? data->speedMultiplier : 1.0f;
}

bool VehicleCharacter::UnlimitedStamina() const
{
    Level* level = Level::Running();
    PlayerDataController* data = level ? level->PlayerData() : nullptr;
    return data && data->unlimitedStamina;
}

// Swaps the attached vehicle for one from the pool of the given kind. None changes VehicleId but
// leaves an attached vehicle in place. For other kinds the old vehicle is detached before the pool
// lookup, so a missing pool or object leaves the character with no vehicle. The new vehicle is not
// initialised here; Initialize does that for whichever one is attached when it runs.
void VehicleCharacter::SetVehicle(ConstructionVehicles vehicleId)
{
    VehicleId = vehicleId;
    if (vehicleId == ConstructionVehicles::None) return;
    if (ConstructionVehicle* attached = vehicle.Get()) {
        attached->GetObject().SetActive(false);
        attached->GetTransform().SetParent(nullptr);
    }
    vehicle.Reset();
    if (vehiclePoint) ResetLocalPose(*vehiclePoint);
    auto pool = VehicleTypeToPoolID(vehicleId);
    if (!pool) {
        engine::Console::Error(
            "VehicleCharacter: no pool for the vehicle kind " + std::to_string(static_cast<int32_t>(vehicleId)), this);
        return;
    }
    engine::Object* taken = KV::MainManager::Instance().PoolingManager().GetObjectById(*pool);
    if (!taken) return;
    taken->GetTransform().SetParent(vehiclePoint ? vehiclePoint.Get() : &GetTransform(), false);
    // The pooled object may still carry the pose of its last use.
    ResetLocalPose(taken->GetTransform());
    vehicle = engine::Ref<ConstructionVehicle>(taken->GetComponent<ConstructionVehicle>());
}

// The first call finds the components and connects to the stamina event; later calls skip that, so
// StaminaEnd is not connected twice. The resets and the level event registrations run on every
// call.
void VehicleCharacter::Initialize(StepArgs* args)
{
    if (!isInitialized_) {
        characterData_ = engine::Ref<CharacterData>(GetComponent<CharacterData>());
        incomer_ = engine::Ref<IncomeWithSpline>(GetComponent<IncomeWithSpline>());
        if (characterData_) {
            staminaEnd_ =
                characterData_->OnStaminaEnd.Connect(base::Event<>::Handler::Bind<&VehicleCharacter::StaminaEnd>(this));
            characterData_->Initialize();
        }
        if (incomer_) incomer_->Initialize();
        isInitialized_ = true;
    }
    isStopped_ = false;
    SetSpeedNow(0.0f);
    if (characterData_) characterData_->ResetForStep();
    if (incomer_) incomer_->ResetForStep();
    if (vehicle) vehicle->Initialize(args);
    auto speedChanged = Bus::BusCallback::Bind<&VehicleCharacter::OnSpeedPowerUp>(this);
    Bus::RegisterForLevel(EventTypes::SpeedPowerUpStart, speedChanged);
    Bus::RegisterForLevel(EventTypes::SpeedPowerUpEnd, speedChanged);
    Bus::RegisterForLevel(EventTypes::RewardedOpen, Bus::BusCallback::Bind<&VehicleCharacter::OnRewarded>(this));
}

void VehicleCharacter::StartCharacter()
{
    SplineCharacter::StartCharacter();
    if (incomer_) incomer_->StartIncome();
    if (vehicle) vehicle->StartVehicle();
    Bus::RegisterHoldForLevel<&VehicleCharacter::OnPointerDown, &VehicleCharacter::OnPointerUp>(this);
}

void VehicleCharacter::StopCharacter()
{
    SplineCharacter::StopCharacter();
    if (incomer_) incomer_->Stop();
    if (vehicle) vehicle->StopVehicle();
    Bus::UnregisterHold<&VehicleCharacter::OnPointerDown, &VehicleCharacter::OnPointerUp>(this);
}

// Current speed as a fraction of top speed: 4 of 8 gives 0.5. A zero top speed gives 0 instead of
// dividing by zero.
float VehicleCharacter::SpeedShare() const
{
    float top = TopSpeed();
    return top == 0.0f ? 0.0f : std::clamp(currentSpeed_ / top, 0.0f, 1.0f);
}

// The multiplier affects the follower but not the animator. With currentSpeed_ 8, top speed 8,
// multiplier 1.5 and maxSpeed 10, the follower gets 12 clamped to 10, while the animator gets 1.
void VehicleCharacter::UpdateSpeed()
{
    if (follower) follower->SetFollowSpeed(std::clamp(currentSpeed_ * SpeedMultiplier(), 0.0f, maxSpeed));
    if (engine::Animator* animator = Anim()) animator->SetFloat("Speed", SpeedShare());
}

void VehicleCharacter::SetSpeedNow(float speed)
{
    // A ramp left running would overwrite the value set below on its next update.
    speedTween_.Kill();
    currentSpeed_ = speed;
    UpdateSpeed();
}

void VehicleCharacter::SetSpeed(float target, float duration, std::function<void()> onComplete)
{
    speedTween_.Kill();
    // The ramp starts from the present speed, so pressing again halfway through a slow-down
    // continues from there. The duration is the same however far the target is.
    speedTween_ = tween::To<float>([this] { return currentSpeed_; },
        [this](float speed) {
            currentSpeed_ = speed;
            UpdateSpeed();
        },
        target, duration);
    tween::LinkTo(speedTween_, *this);
    if (onComplete) speedTween_.OnComplete(std::move(onComplete));
}

void VehicleCharacter::OnPointerDown(KV::Managers::Events::EventArgs*)
{
    if (!characterData_ || characterData_->CurrentStamina() == 0.0f) return;
    isStopped_ = false;
    SetSpeed(TopSpeed(), RampDuration, nullptr);
    // Drops the drain that may remain from an earlier hold or slow-down, so stamina is not used
    // twice per frame.
    staminaUser_.Dispose();
    staminaUser_ = rx::EveryUpdate().Subscribe([this] {
        // Use follows speed: at half of top speed UseStamina is passed 0.5. Unlimited stamina is
        // checked each frame, so it takes effect in the middle of a hold.
        if (!UnlimitedStamina() && characterData_) characterData_->UseStamina(SpeedShare());
    });
    staminaUser_.EndOnDisable(*this);
}

void VehicleCharacter::OnPointerUp(KV::Managers::Events::EventArgs*)
{
    SlowDown();
}

void VehicleCharacter::StaminaEnd()
{
    SlowDown();
}

void VehicleCharacter::SlowDown()
{
    // Stamina can end before the finger lifts; the later release then finds the flag set and does
    // not restart the ramp.
    if (isStopped_) return;
    isStopped_ = true;
    // Stamina is still used while slowing down.
    SetSpeed(0.0f, RampDuration, [this] { staminaUser_.Dispose(); });
}

// Serves both the start and the end of the power-up: UpdateSpeed reads the multiplier afresh, and
// currentSpeed_ and its ramp stay untouched.
void VehicleCharacter::OnSpeedPowerUp(KV::Managers::Events::EventArgs*)
{
    UpdateSpeed();
}

void VehicleCharacter::OnRewarded(KV::Managers::Events::EventArgs*)
{
    // Nothing of the drive may outlast the video: no finger is down when it closes.
    SetSpeedNow(0.0f);
    staminaUser_.Dispose();
    // A release or stamina end arriving after this starts no slow-down.
    isStopped_ = true;
}

void VehicleCharacter::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<VehicleCharacter>("VehicleCharacter")
        .Base<SplineCharacter>()
        .Field("vehiclePoint", &VehicleCharacter::vehiclePoint)
        .Field("maxSpeed", &VehicleCharacter::maxSpeed);
}

} // namespace Game
