#pragma once

#include "platform/engine/objects/Ref.h"

namespace Game {
class ConstructionManager;
class FloorStep;
class VehicleCharacter;
} // namespace Game

namespace app {

// Holds the screen for the driving character of the running step: lets go when stamina runs
// low and holds again once it has come back. A new step needs a new touch, so it lets go and
// holds again when the step changes.
class Autopilot {
public:
    // Stamina share at which a rested character drives again.
    static constexpr float RestedShare = 0.95f;

    // Once a frame, before the frame runs.
    void Drive();
    bool Holding() const { return holding_; }

private:
    Game::VehicleCharacter* RunningDriver();
    void Press();
    void Release();

    engine::Ref<Game::ConstructionManager> construction_;
    engine::Ref<Game::FloorStep> step_;
    bool holding_ = false;
    bool resting_ = false;
};

} // namespace app
