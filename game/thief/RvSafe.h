#pragma once

#include "game/thief/RvElement.h"
#include "platform/engine/loop/Routine.h"
#include "platform/engine/render/Animator.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// A safe that the level activates; it then offers its contents for a video, opens and bursts
// money onto the ground around its drop point.
class RvSafe : public RvElement {
public:
    static constexpr const char* Placement = "Money_Safe_RV";

    static void Describe(engine::ComponentRegistry& registry);

    // Once; later calls do nothing.
    void Activate();
    void TakeReward();

    bool IsActivated() const { return isActivated; }

    engine::Ref<engine::Animator> safe;
    float activateDelay = 0.5f;
    engine::Ref<engine::Transform> moneyDropPoint;

protected:
    void Start() override;
    void DropCoin(float amount, glm::vec3 offset) override;

private:
    engine::Routine ShowPanelLater();

    bool isActivated = false;
    bool opened_ = false;
};

} // namespace Game
