#include "app/PlayReport.h"

#include <ostream>

#include "base/NumberText.h"
#include "framework/boot/MainManager.h"
#include "framework/widgets/Localizer.h"
#include "game/construction/ConstructionManager.h"
#include "game/construction/HouseFinisher.h"
#include "platform/engine/loop/Engine.h"

namespace app {

template <class T>
T* PlayReport::Cached(engine::Ref<T>& held) {
    if (!held) held = engine::Ref<T>(engine::Scenes().FindFirst<T>());
    return held.Get();
}

float PlayReport::Balance() const {
    KV::MainManager* hub = hub_.Get();
    return hub && hub->HasCurrencyManager() ? hub->CurrencyManager().Balance(0) : 0.0f;
}

void PlayReport::Observe() {
    Cached(hub_);
    Cached(construction_);
    if (Game::FloorStep* step = watched_.Get(); step && step->CurrentState() >= Game::FloorStep::State::Completed) {
        ++stepsBuilt_;
        if (lines_)
            *lines_ << "step " << watchedFloor_ + 1 << "." << watchedIndex_ + 1 << " \"" << KV::Localizer::Visual(step->Step.stepName)
                    << "\" built at " << base::ToFixed(engine::Time().RealTime(), 2) << " s\n";
        watched_.Reset();
    }
    if (Game::HouseFinisher* finisher = Cached(finisher_); finisher && finisher->Finished() && !houseFinished_) {
        houseFinished_ = true;
        if (lines_) *lines_ << "house finished at " << base::ToFixed(engine::Time().RealTime(), 2) << " s\n";
    }
    Game::FloorController* floor = construction_ ? construction_->CurrentFloor() : nullptr;
    Game::FloorStep* running = floor ? floor->CurrentStep() : nullptr;
    if (running && running != watched_.Get() && running->CurrentState() == Game::FloorStep::State::Started)
        Track(running, construction_->CurrentFloorIndex(), floor->CurrentStepIndex());
}

void PlayReport::Track(Game::FloorStep* step, int floor, int index) {
    // Money is earned only while steps run; the saved balance is loaded by then.
    if (!startBalanceKnown_) {
        startBalanceKnown_ = true;
        startBalance_ = Balance();
    }
    watched_ = engine::Ref<Game::FloorStep>(step);
    watchedFloor_ = floor;
    watchedIndex_ = index;
}

std::string PlayReport::Summary() const {
    float balance = Balance();
    std::string text = "money " + base::ToText(static_cast<int64_t>(balance)) + " (+" +
                       base::ToText(static_cast<int64_t>(startBalanceKnown_ ? balance - startBalance_ : 0.0f)) + "), steps " +
                       std::to_string(stepsBuilt_);
    if (houseFinished_) text += ", house finished";
    return text + ", virtual time " + base::ToFixed(engine::Time().RealTime(), 2) + " s";
}

} // namespace app
