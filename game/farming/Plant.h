#pragma once

#include <vector>

#include "game/farming/Vegetable.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/Renderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace Game::Farming {

// A crop: grows by shader and fruit scale once watered, and is harvested once.
class Plant : public engine::Behaviour {
public:
    void StartGrowing();
    void Harvest();
    void GrowFull();
    void HarvestFull();

    bool IsGrowing() const { return isGrowing_; }
    bool IsHarvested() const { return isHarvested_; }
    float Growth() const { return grow_; }
    // Authoring: every fruit below the plant.
    void GetVegetables();

    static void Describe(engine::ComponentRegistry& registry);

    float growingTime = 1.0f;
    tween::Ease growingEase = tween::kDefaultEase;
    float harvestPunch = 15.0f;
    float harvestDuration = 0.3f;
    int harvestVibrato = 10;
    std::vector<engine::Ref<Vegetable>> vegetables;

protected:
    void Awake() override { Prepare(); }

private:
    // Also before the first activation: a plant restored while hidden keeps what it was given.
    void Prepare();
    void SetGrow(float grow);

    bool prepared_ = false;
    engine::Ref<engine::Renderer> rend_;
    engine::MaterialPropertyBlock block_;
    float grow_ = 0.0f;
    bool isGrowing_ = false;
    bool isHarvested_ = false;
    tween::Tween growTween_;
};

} // namespace Game::Farming
