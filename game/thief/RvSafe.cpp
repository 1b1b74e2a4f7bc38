/*
 * Runs a safe through two one-way steps, activated and opened. Activate wakes the animator, fixes
 * the reward and, after a delay, opens the claim panel; the panel's callback leads to TakeReward,
 * which plays the opening. DropCoin supplies the landing place for the burst inherited from
 * RvElement.
 */
#include "game/thief/RvSafe.h"

#include "framework/boot/MainManager.h"
#include "framework/currencies/CurrencyDropManager.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void RvSafe::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<RvSafe>("RvSafe")
        .Base<RvElement>()
        .Field("safe", &RvSafe::safe)
        .Field("activateDelay", &RvSafe::activateDelay)
        .Field("moneyDropPoint", &RvSafe::moneyDropPoint)
        .Method<&RvSafe::Activate>("Activate");
}

void RvSafe::Start()
{
    // Activate may already have run before Start, and the animator it enabled must then stay on.
    if (isActivated) return;
    if (engine::Animator* animator = safe.Get()) animator->SetEnabled(false);
}

void RvSafe::Activate()
{
    if (isActivated) return;
    isActivated = true;
    if (engine::Animator* animator = safe.Get()) animator->SetEnabled(true);
    // The reward is fixed here, before the delay, so an upgrade price that changes during the wait
    // does not alter the offer.
    ComputeReward();
    // A routine of this component: a disable cancels the wait.
    StartRoutine(ShowPanelLater());
}

engine::Routine RvSafe::ShowPanelLater()
{
    co_await engine::WaitSeconds(activateDelay);
    engine::Ref<RvSafe> self(this);
    OpenPanel(
        [self] {
            if (RvSafe* paid = self.Get()) paid->TakeReward();
        },
        Placement);
}

void RvSafe::TakeReward()
{
    // One video opens it once, however often its claim is answered.
    if (opened_) return;
    opened_ = true;
    if (engine::Animator* animator = safe.Get()) animator->SetBool("Open", true);
    // Dropping the reference keeps a later disable from closing the panel again; its own callback
    // still hides it after this returns.
    ForgetPanel();
}

void RvSafe::DropCoin(float amount, glm::vec3 offset)
{
    engine::Transform* drop = moneyDropPoint.Get();
    // Coins leave from SpawnPoint and land around the drop point, or around the safe itself when
    // none is set; only the landing is scattered.
    glm::vec3 landing = (drop ? drop->Position() : GetTransform().Position()) + offset;
    KV::MainManager::Instance().CurrencyDropManager().CurrencyDropElement(
        KV::CurrencyDropElement::Dollar, SpawnPoint(), landing, 1.0f, amount, 0, true, endDelay, jumpTime, 0.75f);
}

} // namespace Game
