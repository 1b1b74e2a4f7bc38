/*
 * Keeps a visible stack of pooled bars and takes one off for each hidden object it uncovers.
 * Initialize empties the stack, so SetStackCount has to come after it. From StartVehicle to
 * StopVehicle a trigger subscription shows hidden objects, removes the top bar and gives haptic
 * and sound feedback.
 */
#include "game/vehicles/IronPlacer.h"

#include "framework/boot/MainManager.h"
#include "framework/pools/PoolingManager.h"
#include "game/effects/Feedback.h"
#include "game/props/HiddenObject.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/rx/TriggerStreams.h"
#include "platform/tween/TransformTweens.h"

namespace Game {

void IronPlacer::Initialize(StepArgs* args)
{
    ConstructionVehicle::Initialize(args);
    ReleaseStack();
}

void IronPlacer::ReleaseStack()
{
    // Only bars still on this stack go back: one the pool took back may serve someone else now.
    for (const auto& bar : stacks) {
        engine::Object* object = bar.Get();
        if (object && object->ActiveSelf() && stackPoint && object->GetTransform().Parent() == stackPoint.Get())
            object->SetActive(false);
    }
    stacks.clear();
}

void IronPlacer::SetStackCount(int ironBarCount)
{
    auto& pools = KV::MainManager::Instance().PoolingManager();
    for (int i = 0; i < ironBarCount; ++i) {
        engine::Object* bar = pools.GetObjectById(ironBarStackID);
        // When the pool has no bar to give, the stack simply stays shorter than asked.
        if (!bar) return;
        engine::Transform& transform = bar->GetTransform();
        // RemoveIronFromStack shrinks a bar to zero before it is deactivated, so a reused bar
        // would stay invisible without this.
        transform.SetLocalScale(glm::vec3(1.0f));
        transform.SetParent(stackPoint.Get(), false);
        // With the default offset the third bar, i = 2, sits at height 0.2. Counting starts at 0
        // in each call, so the stack must be empty beforehand.
        transform.SetLocalPosition(stackOffset * static_cast<float>(i));
        stacks.emplace_back(bar);
    }
}

void IronPlacer::RemoveIronFromStack()
{
    // References that have gone null are dropped first, so the bar taken below still exists.
    while (!stacks.empty() && !stacks.back())
        stacks.pop_back();
    if (stacks.empty()) return;
    engine::Ref<engine::Object> top = stacks.back();
    // Off the list before the animation starts, so a second hit within the 0.3 seconds takes the
    // next bar.
    stacks.pop_back();
    // The callback holds a reference and checks it again, since the bar may be gone when the tween
    // ends.
    tween::Scale(top->GetTransform(), glm::vec3(0.0f), 0.3f).SetEase(tween::Ease::InBack).OnComplete([top] {
        if (engine::Object* bar = top.Get()) bar->SetActive(false);
    });
}

void IronPlacer::StartVehicle()
{
    ironTrigger_.Dispose();
    if (!trigger) return;
    ironTrigger_ = rx::OnTriggerEnter(*trigger).Where(rx::HasTag(ironTag)).Subscribe([this](engine::Collider* other) {
        auto* hidden = other->GetComponent<HiddenObject>();
        // A tagged collider without a HiddenObject costs no bar. A hidden object, in turn, is
        // shown even when the stack has run out.
        if (!hidden) return;
        hidden->Show();
        RemoveIronFromStack();
        Feedback::Haptic(engine::HapticPreset::LightImpact);
        Feedback::PlayAudio(ironPlaceSound);
    });
    ironTrigger_.EndOnDisable(*this);
}

void IronPlacer::StopVehicle()
{
    ConstructionVehicle::StopVehicle();
    ironTrigger_.Dispose();
}

void IronPlacer::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<IronPlacer>("IronPlacer")
        .Base<ConstructionVehicle>()
        .Field("trigger", &IronPlacer::trigger)
        .Field("ironTag", &IronPlacer::ironTag)
        .Field("ironBarStackID", &IronPlacer::ironBarStackID)
        .Field("stackPoint", &IronPlacer::stackPoint)
        .Field("stackOffset", &IronPlacer::stackOffset)
        .Field("ironPlaceSound", &IronPlacer::ironPlaceSound);
}

} // namespace Game
