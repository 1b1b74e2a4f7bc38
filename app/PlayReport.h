#pragma once

#include <cstdint>

#include <iosfwd>
#include <string>

#include "app/RunProgress.h"
#include "platform/engine/objects/Ref.h"

namespace KV {
class MainManager;
}

namespace Game {
class ConstructionManager;
class FloorStep;
class BargainController;
class CityController;
} // namespace Game

namespace app {

// What a play run built: one short line per step completed and per house sold, and a summary.
class PlayReport {
public:
    // `lines` is null when the run writes a trace instead.
    explicit PlayReport(std::ostream* lines) : lines_(lines) { }

    // Once a frame, after the frame ran.
    void Observe();
    int StepsBuilt() const { return stepsBuilt_; }
    int HousesSold() const { return housesSold_; }
    // Goes on counting from what an earlier, stopped part of the run counted.
    void Continue(const RunProgress& run);
    void Record(RunProgress& run) const;
    // Whether the city map is up and started, with no load under way.
    bool OnTheCityMap() const;
    // True once per newly started step and per city-map visit: the points where progress is
    // complete on its own, so a run stopped later resumes from there.
    bool AtCheckpoint();
    // "money 1520 (+1400), steps 8, houses 1, upgrades 2, level 1, neighbourhood 0, virtual time 42.10 s"
    std::string Summary(int upgrades) const;

private:
    void Track(Game::FloorStep* step, int floor, int index);
    float Balance() const;
    // Found again only while missing, and only once the scenes have changed since the last look.
    template<class T> T* Cached(engine::Ref<T>& held);

    std::ostream* lines_;
    engine::Ref<KV::MainManager> hub_;
    engine::Ref<Game::BargainController> sale_;
    // The sale already counted, found again until its level unloads.
    engine::Ref<Game::BargainController> counted_;
    engine::Ref<Game::CityController> city_;
    engine::Ref<Game::ConstructionManager> construction_;
    engine::Ref<Game::FloorStep> watched_;
    int watchedFloor_ = 0;
    int watchedIndex_ = 0;
    int stepsBuilt_ = 0;
    int housesSold_ = 0;
    bool checkpoint_ = false;
    // Whether the scenes changed since the last frame observed: what was missing may be there now.
    uint64_t seenVersion_ = ~uint64_t { 0 };
    bool scenesChanged_ = true;
    bool startBalanceKnown_ = false;
    float startBalance_ = 0.0f;
};

} // namespace app
