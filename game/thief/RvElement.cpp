/*
 * Sizes a reward, offers it on a pooled panel and pays it out as a timed burst of coins. A derived
 * class calls ComputeReward before OpenPanel, because the panel shows the stored currentReward and
 * the burst later divides that same number. OpenPanel keeps a reference to the panel it took,
 * which ClosePanel and OnDisable use to hide it until ForgetPanel drops it. MoneyBurst decides the
 * timing and scatter, while the derived DropCoin decides where a coin starts and lands.
 */
#include "game/thief/RvElement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/boot/DataBase.h"
#include "framework/boot/MainManager.h"
#include "framework/panels/GamePanel.h"
#include "framework/pools/PoolingManager.h"
#include "game/level/Hud.h"
#include "platform/engine/loop/Console.h"
#include "platform/engine/loop/EngineRandom.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"

namespace Game {

void RvElement::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<RvElement>("RvElement")
        .Field("rvPanelId", &RvElement::rvPanelId)
        .Field("rvPanelPoint", &RvElement::rvPanelPoint)
        .Field("showReward", &RvElement::showReward)
        .Field("customReward", &RvElement::customReward)
        .Field("reward", &RvElement::reward)
        .Field("spawnDelay", &RvElement::spawnDelay)
        .Field("endDelay", &RvElement::endDelay)
        .Field("jumpTime", &RvElement::jumpTime)
        .Field("maxOffset", &RvElement::maxOffset)
        .Field("moneyCountToSpawn", &RvElement::moneyCountToSpawn)
        .Field("moneySpawnPoint", &RvElement::moneySpawnPoint)
        .Method<&RvElement::SpawnMoney>("SpawnMoney");
}

// A price of 123 gives 184.5, which rounds to 184 and is cut to 180. A price of 5 gives 7.5,
// rounds to 8, is cut to 0 and so becomes 500.
int RvElement::RewardFor(float maxIncCost)
{
    float reward = maxIncCost * 1.5f;
    // Ties go to the even neighbour in the default rounding mode.
    double rounded = std::nearbyint(static_cast<double>(reward));
    // Clamped while still a double, since converting a value outside the int range is undefined; a
    // negative price ends up as 0 and then 500.
    rounded = std::clamp(rounded, 0.0, static_cast<double>(std::numeric_limits<int>::max()));
    int whole = static_cast<int>(rounded);
    double tens = std::trunc(static_cast<float>(whole) / 10.0f);
    // At the int maximum the float division gives 214748368, and ten times that would overflow;
    // the cap of 214748364 keeps the result at 2147483640.
    int cut = static_cast<int>(std::min(tens, static_cast<double>(std::numeric_limits<int>::max() / 10))) * 10;
    return cut == 0 ? 500 : cut;
}

void RvElement::ComputeReward()
{
    // A custom reward is used as it is, without the rounding or the 500 fallback.
    currentReward = customReward ? reward : RewardFor(KV::DataBase::MaxIncCost);
}

bool RvElement::OpenPanel(RvElementPanel::ClaimAction action, const std::string& placement)
{
    KV::MainManager* hub = KV::MainManager::Existing();
    KV::GamePanel* game = Hud::GamePanel();
    if (!hub || !hub->HasPoolingManager() || !game || !game->rvPanelsParent) {
        engine::Console::Error("RvElement: no pools or no game panel to show the claim panel on", this);
        return false;
    }
    engine::Object* object = hub->PoolingManager().GetObjectById(rvPanelId);
    auto* panel = object ? object->GetComponent<RvElementPanel>() : nullptr;
    if (!panel) {
        engine::Console::Error("RvElement: the pool gave no claim panel", this);
        // An object without the panel component is switched off again, so it does not stay active
        // with nobody holding it.
        if (object) object->SetActive(false);
        return false;
    }
    object->GetTransform().SetParent(game->rvPanelsParent.Get(), true);
    // Initialize comes first because on first use it zeroes the scale and alpha, which would undo
    // a panel already appearing. Setup must also precede Appear, which places the panel over its
    // point at once.
    panel->Initialize();
    if (showReward)
        panel->ShowReward(currentReward);
    else
        panel->HideReward();
    panel->Setup(std::move(action), placement, rvPanelPoint.Get());
    panel->Appear(nullptr);
    rvPanel = engine::Ref<RvElementPanel>(panel);
    return true;
}

void RvElement::ClosePanel()
{
    // The reference stays set after closing; calling this again is harmless because Disappear
    // ignores an inactive panel.
    if (RvElementPanel* panel = rvPanel.Get()) panel->Disappear();
}

glm::vec3 RvElement::SpawnPoint() const
{
    engine::Transform* point = moneySpawnPoint.Get();
    return point ? point->Position() : GetTransform().Position();
}

void RvElement::SpawnMoney()
{
    StartRoutine(MoneyBurst());
}

engine::Routine RvElement::MoneyBurst()
{
    // A paid video always pays: without a coin count the whole reward comes as one coin.
    int count = std::max(1, moneyCountToSpawn);
    // The share is fixed before the first wait. With a reward of 500 and 10 coins each carries 50,
    // and at a spawnDelay of 0.1 the last drops after about one second.
    float perCoin = static_cast<float>(currentReward) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        co_await engine::WaitSeconds(spawnDelay);
        base::Random& random = engine::Random();
        float angle = glm::radians(random.Range(0.0f, 360.0f));
        float distance = random.Range(0.0f, maxOffset);
        // The direction lies flat in the XZ plane, so scatter never changes a coin's height; a
        // maxOffset of 0 drops them all on one spot.
        DropCoin(perCoin, glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * distance);
    }
}

} // namespace Game
