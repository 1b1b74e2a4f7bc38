/*
 * Turns trigger contacts into harvested plants. A tagged collider that enters the trigger goes to
 * Hit, which harvests its plant, raises the gauge and starts the body pulse, the particles and the
 * vibration. The pulse is a tween that writes a shader property through block_, and a timer
 * switches the particles off again. Initialize resets the count and the gauge, StartVehicle
 * subscribes and StopVehicle disposes the subscription.
 */
#include "game/farming/Harvester.h"

#include "game/farming/HarvestingStepArgs.h"
#include "game/farming/Plant.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/render/ShaderProperties.h"
#include "platform/rx/Observable.h"
#include "platform/rx/TriggerStreams.h"
#include "platform/tween/Linked.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

int ActivationId()
{
    static const int id = engine::PropertyToID("_Activation");
    return id;
}

} // namespace

void Harvester::Initialize(StepArgs* args)
{
    ConstructionVehicle::Initialize(args);
    // The renderer's block is read once; a later Initialize keeps block_ with the values written
    // since.
    if (!blockTaken_) {
        blockTaken_ = true;
        if (harvester) harvester->GetPropertyBlock(block_);
    }
    // Other step arguments leave the gauge's maximum as it was.
    if (auto* harvest = dynamic_cast<HarvestingStepArgs*>(args); harvest && progress)
        progress->SetMax(static_cast<float>(harvest->PlantCount));
    SetFx(false);
    if (progress) progress->ResetProgress();
    plantCount_ = 0;
}

void Harvester::StartVehicle()
{
    StartVibration(vibrate.Get());
    triggerDisposable_.Dispose();
    if (!harvestTrigger) return;
    triggerDisposable_ =
        rx::OnTriggerEnter(*harvestTrigger).Where(rx::HasTag(targetTag)).Subscribe([this](engine::Collider* other) {
            Hit(*other);
        });
    triggerDisposable_.EndOnDisable(*this);
}

void Harvester::Hit(engine::Collider& other)
{
    auto* plant = other.GetComponent<Farming::Plant>();
    if (!plant) return;
    plant->Harvest();
    // A plant met again counts again, as the bin shows it.
    ++plantCount_;
    if (progress) progress->SetProgress(static_cast<float>(plantCount_));
    Bulge();
    PlayFx();
    if (vibrate) vibrate->TryVibrateWithoutInput();
}

void Harvester::StopVehicle()
{
    ConstructionVehicle::StopVehicle();
    triggerDisposable_.Dispose();
}

float Harvester::Activation() const
{
    return block_.GetFloat(ActivationId());
}

void Harvester::Bulge()
{
    // Up and back take bulgeDuration each, 0.2 in all with the default 0.1.
    SetBulge(1.0f, bulgeDuration, [this] { SetBulge(0.0f, bulgeDuration); });
}

void Harvester::SetBulge(float target, float duration, std::function<void()> then)
{
    // A hit during a pulse replaces the running tween and goes on from the current value, say from
    // 0.6 to 1, so that two tweens don't compete for the property.
    bulgeTween_.Kill();
    bulgeTween_ = tween::To<float>([this] { return Activation(); },
        [this](float activation) {
            block_.SetFloat(ActivationId(), activation);
            if (harvester) harvester->SetPropertyBlock(block_);
        },
        target, duration);
    if (then) bulgeTween_.OnComplete(std::move(then));
    tween::LinkTo(bulgeTween_, *this);
}

void Harvester::PlayFx()
{
    // Restarts the time: hits at 0 and 0.2 with fxEmitTime 0.3 stop the emission at 0.5, not at
    // 0.3.
    fxTimer_.Dispose();
    SetFx(true);
    fxTimer_ = rx::Timer(fxEmitTime).Subscribe([this] { SetFx(false); });
    fxTimer_.EndOnDisable(*this);
}

void Harvester::SetFx(bool emit)
{
    for (const auto& burst : fx)
        if (burst) burst->SetEmissionEnabled(emit);
}

void Harvester::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<Harvester>("Harvester")
        .Base<ConstructionVehicle>()
        .Field("targetTag", &Harvester::targetTag)
        .Field("harvestTrigger", &Harvester::harvestTrigger)
        .Field("progress", &Harvester::progress)
        .Field("harvester", &Harvester::harvester)
        .Field("fx", &Harvester::fx)
        .Field("fxEmitTime", &Harvester::fxEmitTime)
        .Field("bulgeMaterialIndex", &Harvester::bulgeMaterialIndex)
        .Field("bulgeDuration", &Harvester::bulgeDuration)
        .Field("vibrate", &Harvester::vibrate);
}

} // namespace Game
