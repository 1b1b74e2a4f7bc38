/*
 * Declares the manager that keeps the floors in build order together with the index of the one
 * being built. The index runs from 0 to FloorCount(), and the top value means that no floor is
 * left.
 */
#pragma once

#include <vector>

#include "base/Connection.h"
#include "framework/boot/IInitializable.h"
#include "game/construction/FloorController.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Owns the house's floors: restores the saved floor and step and builds on from there.
class ConstructionManager : public engine::Behaviour, public KV::IInitializable {
public:
    static void Describe(engine::ComponentRegistry& registry);

    static constexpr const char* CurrentFloorKey = "CurrentFloor";

    void Initialize() override;
    // Returns false when the index has no floor, which callers take as the end of construction.
    bool StartCurrentFloor();
    void OnCompleteFloor();
    void CompleteCurrentStep();
    void CompleteLevel();
    void GetFloors();

    int CurrentFloorIndex() const { return currentFloor_; }
    int FloorCount() const { return static_cast<int>(floors.size()); }
    FloorController* CurrentFloor() const;

    std::vector<engine::Ref<FloorController>> floors;
    int stepReward = 0;

private:
    int currentFloor_ = 0;
    // Connection to the current floor's OnComplete, replaced each time a floor is started.
    base::Connection floorComplete_;
};

} // namespace Game
