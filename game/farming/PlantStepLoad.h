#pragma once

#include <vector>

#include "game/construction/StepLoadOperation.h"
#include "game/farming/Plant.h"

namespace Game {

// Restores a finished step over plants: each plant is put into the step's end state.
class PlantStepLoad : public StepLoadOperation {
public:
    void LoadStep() override;
    // Authoring: every plant below this operation, hidden ones included.
    void GetPlants();

    std::vector<engine::Ref<Farming::Plant>> plants;

protected:
    virtual void Restore(Farming::Plant& plant) = 0;
};

// Watered plants stand fully grown.
class IrrigationStepLoad : public PlantStepLoad {
public:
    static void Describe(engine::ComponentRegistry& registry);

protected:
    void Restore(Farming::Plant& plant) override { plant.GrowFull(); }
};

// Harvested plants stand without their fruits.
class HarvestStepLoad : public PlantStepLoad {
public:
    static void Describe(engine::ComponentRegistry& registry);

protected:
    void Restore(Farming::Plant& plant) override { plant.HarvestFull(); }
};

} // namespace Game
