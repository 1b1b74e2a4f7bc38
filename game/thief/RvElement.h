#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "framework/pools/PoolID.h"
#include "game/thief/RvElementPanel.h"
#include "platform/engine/loop/Routine.h"
#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// What the thief and the safe share: a reward sized from the highest upgrade price, a pooled
// claim panel over the scene, and a burst of coins once the video is watched.
class RvElement : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // 1.5 times the highest upgrade price, to even on halves, cut to a multiple of 10; 500 when
    // that comes to 0.
    static int RewardFor(float maxIncCost);

    void SpawnMoney();

    int CurrentReward() const { return currentReward; }
    RvElementPanel* Panel() const { return rvPanel.Get(); }

    KV::PoolID rvPanelId = KV::PoolID::RvPanel;
    engine::Ref<engine::Transform> rvPanelPoint;
    bool showReward = true;
    bool customReward = false;
    int reward = 0;
    float spawnDelay = 0.1f;
    float endDelay = 0.25f;
    float jumpTime = 0.75f;
    float maxOffset = 0.0f;
    int moneyCountToSpawn = 10;
    engine::Ref<engine::Transform> moneySpawnPoint;

protected:
    void ComputeReward();
    // Takes a panel from the pool onto the game panel and shows it; false when there is none.
    bool OpenPanel(RvElementPanel::ClaimAction action, const std::string& placement);
    void ClosePanel();
    void ForgetPanel() { rvPanel = {}; }
    glm::vec3 SpawnPoint() const;
    // One coin of `amount`, `offset` away on the ground from where the coins land.
    virtual void DropCoin(float amount, glm::vec3 offset) = 0;
    void OnDisable() override { ClosePanel(); }

    engine::Ref<RvElementPanel> rvPanel;
    int currentReward = 0;

private:
    engine::Routine MoneyBurst();
};

} // namespace Game
