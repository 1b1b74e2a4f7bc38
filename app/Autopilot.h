#pragma once

#include <iosfwd>
#include <optional>

#include <glm/vec2.hpp>

#include "platform/engine/objects/Ref.h"

namespace Game {
class ConstructionManager;
class FloorStep;
class RvSafe;
class RvThief;
class VehicleCharacter;
} // namespace Game

namespace app {

// Plays the game as a player would: holds the screen for the driving character of the running
// step (letting go when stamina runs low and holding again once it has come back), takes step
// rewards (by video on even steps, plain on odd ones), buys the first upgrade it can afford
// while a reward or the success screen waits,
// sends customers away until the last one and then takes its offer (by video in every other
// house), leaves the success screen, answers the rating prompt ("maybe" once, then "rate"), buys
// and wears the first colour bundle it can afford in the menu's shop, and presses play on the
// city map while asked to. It taps a running thief once, and claims the thief's and the safe's
// loot by video when one is ready (otherwise it drives on and leaves the safe shut).
class Autopilot {
public:
    // Stamina share at which a rested character drives again.
    static constexpr float RestedShare = 0.95f;
    // How long it looks at a waiting screen before it answers.
    static constexpr double LookSeconds = 2.0;

    // `lines`, when given, gets one line per reward taken and per upgrade bought.
    explicit Autopilot(std::ostream* lines = nullptr) : lines_(lines) { }

    // Once a frame, before the frame runs.
    void Drive();
    // Once a frame, before the frame runs: the buttons. Plays another house only with `playMore`.
    void Decide(bool playMore);
    bool Holding() const { return holding_; }
    int Upgrades() const { return upgrades_; }
    void SetUpgrades(int count) { upgrades_ = count; }

private:
    Game::VehicleCharacter* RunningDriver();
    void Press();
    void Release();
    bool WaitingForThePlayer() const;
    bool TakeStepReward();
    bool BuyUpgrade();
    bool AnswerOffer();
    bool LeaveSuccessScreen();
    bool PlayFromTheMenu();
    bool AnswerRatePrompt();
    bool VisitShop();
    // True while it is busy with the thief instead of driving.
    bool CatchThief();
    // True while it is busy with the safe instead of driving.
    bool OpenSafe();

    std::ostream* lines_;
    engine::Ref<Game::ConstructionManager> construction_;
    engine::Ref<Game::FloorStep> step_;
    bool holding_ = false;
    bool resting_ = false;
    int upgrades_ = 0;
    int ratePrompts_ = 0;
    std::optional<double> waitingSince_;
    enum class ThiefChase { Watching, Pressed, Tapped, Claimed, Done };
    engine::Ref<Game::RvThief> thief_;
    ThiefChase thiefChase_ = ThiefChase::Watching;
    engine::Ref<Game::RvSafe> safe_;
    bool safeClaimed_ = false;
    glm::vec2 pressedAt_ { 0.0f };
};

} // namespace app
