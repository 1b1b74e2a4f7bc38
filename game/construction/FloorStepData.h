#pragma once

#include "game/construction/StepData.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

class FloorStepData : public StepData {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // The step pays the construction manager's step reward through the reward panel.
    bool haveStepReward = false;
    // Declining that reward may show an interstitial.
    bool showInterstitial = true;
};

} // namespace Game
