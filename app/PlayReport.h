#pragma once

#include <iosfwd>
#include <string>

#include "platform/engine/objects/Ref.h"

namespace KV {
class MainManager;
}

namespace Game {
class ConstructionManager;
class FloorStep;
class HouseFinisher;
} // namespace Game

namespace app {

// What a play run built: one short line per step completed, and a summary.
class PlayReport {
public:
    // `lines` is null when the run writes a trace instead.
    explicit PlayReport(std::ostream* lines) : lines_(lines) {}

    // Once a frame, after the frame ran.
    void Observe();
    int StepsBuilt() const { return stepsBuilt_; }
    bool HouseFinished() const { return houseFinished_; }
    // "money 120 (+80), steps 3, house finished, virtual time 42.10 s"
    std::string Summary() const;

private:
    void Track(Game::FloorStep* step, int floor, int index);
    float Balance() const;
    // Found again only while missing.
    template <class T>
    static T* Cached(engine::Ref<T>& held);

    std::ostream* lines_;
    engine::Ref<KV::MainManager> hub_;
    engine::Ref<Game::HouseFinisher> finisher_;
    engine::Ref<Game::ConstructionManager> construction_;
    engine::Ref<Game::FloorStep> watched_;
    int watchedFloor_ = 0;
    int watchedIndex_ = 0;
    int stepsBuilt_ = 0;
    bool houseFinished_ = false;
    bool startBalanceKnown_ = false;
    float startBalance_ = 0.0f;
};

} // namespace app
