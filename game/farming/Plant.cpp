/*
 * Keeps one growth value, grow_, and passes it on to the plant's shader and to its vegetables
 * through SetGrow. Play goes through StartGrowing, which tweens the value to 1, and Harvest, which
 * animates the fruits away; GrowFull and HarvestFull reach the end states at once. These four call
 * Prepare first, because they may run before Awake.
 */
#include "game/farming/Plant.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/render/ShaderProperties.h"
#include "platform/tween/Linked.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Game::Farming {

namespace {

int GrowId()
{
    static const int id = engine::PropertyToID("_Grow");
    return id;
}

} // namespace

void Plant::GetVegetables()
{
    vegetables.clear();
    for (Vegetable* fruit : GetComponentsInChildren<Vegetable>(true))
        vegetables.emplace_back(fruit);
}

void Plant::Prepare()
{
    // Awake calls this too; when GrowFull came first, the flag keeps the SetGrow(0) below from
    // undoing its growth of 1.
    if (prepared_) return;
    prepared_ = true;
    // Collected at load when the scene data did not list them.
    if (vegetables.empty()) GetVegetables();
    rend_ = engine::Ref<engine::Renderer>(GetComponent<engine::Renderer>());
    if (rend_) rend_->GetPropertyBlock(block_);
    SetGrow(0.0f);
}

void Plant::SetGrow(float grow)
{
    grow_ = grow;
    block_.SetFloat(GrowId(), grow);
    if (rend_) rend_->SetPropertyBlock(block_);
    for (const auto& fruit : vegetables)
        if (fruit) fruit->Grow(grow);
}

void Plant::StartGrowing()
{
    Prepare();
    // A second watering neither restarts nor doubles the tween.
    if (isGrowing_) return;
    isGrowing_ = true;
    growTween_ = tween::To<float>([this] { return grow_; }, [this](float grow) { SetGrow(grow); }, 1.0f, growingTime);
    growTween_.SetEase(growingEase);
    tween::LinkTo(growTween_, *this);
}

void Plant::Harvest()
{
    Prepare();
    // A harvester may meet the plant again; the punch plays only once.
    if (isHarvested_) return;
    for (const auto& fruit : vegetables)
        if (fruit) fruit->Harvest();
    tween::Tween punch =
        tween::PunchRotation(GetTransform(), { harvestPunch, 0.0f, 0.0f }, harvestDuration, harvestVibrato, 1.0f);
    tween::LinkTo(punch, *this);
    isHarvested_ = true;
}

void Plant::GrowFull()
{
    Prepare();
    SetGrow(1.0f);
}

void Plant::HarvestFull()
{
    Prepare();
    // After Harvest the fruits are left to their shrinking instead of being hidden.
    if (isHarvested_) return;
    isHarvested_ = true;
    for (const auto& fruit : vegetables)
        if (fruit) fruit->GetObject().SetActive(false);
}

void Plant::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<Plant>("Plant")
        .Field("growingTime", &Plant::growingTime)
        .Field("growingEase", &Plant::growingEase)
        .Field("harvestPunch", &Plant::harvestPunch)
        .Field("harvestDuration", &Plant::harvestDuration)
        .Field("harvestVibrato", &Plant::harvestVibrato)
        .Field("vegetables", &Plant::vegetables);
}

} // namespace Game::Farming
