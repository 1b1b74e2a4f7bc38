/*
 * Watches the game from outside and counts what a run achieves. Observe compares the scene with
 * what it held a frame earlier, prints a line for a finished step or a sale and raises
 * checkpoint_, which AtCheckpoint hands out. Continue and Record carry the counts between parts of
 * a run, and Summary joins them with the balance and the saved preferences.
 */
#include "app/PlayReport.h"

#include <ostream>
#include <utility>

#include "base/NumberText.h"
#include "framework/boot/MainManager.h"
#include "framework/loading/LevelLoader.h"
#include "framework/widgets/Localizer.h"
#include "game/citymap/CityController.h"
#include "game/construction/ConstructionManager.h"
#include "game/sale/BargainController.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/Object.h"

namespace app {

template<class T> T* PlayReport::Cached(engine::Ref<T>& held)
{
    if (!held && scenesChanged_) held = engine::Ref<T>(engine::Scenes().FindFirst<T>());
    return held.Get();
}

float PlayReport::Balance() const
{
    // Without a hub or its currency manager the balance reads as zero, so Summary has to be called
    // while they still exist.
    KV::MainManager* hub = hub_.Get();
    return hub && hub->HasCurrencyManager() ? hub->CurrencyManager().Balance(0) : 0.0f;
}

void PlayReport::Observe()
{
    const uint64_t version = engine::Object::HierarchyVersion();
    // exchange stores the new version and yields the old one for the comparison. This comes before
    // the Cached calls, which rely on the result.
    scenesChanged_ = std::exchange(seenVersion_, version) != version;
    Cached(hub_);
    Cached(construction_);
    // Looked at before a new step is tracked: if one step ends and the next starts in the same
    // frame, the first is still counted before Track replaces it.
    if (Game::FloorStep* step = watched_.Get(); step && step->CurrentState() >= Game::FloorStep::State::Completed) {
        ++stepsBuilt_;
        if (lines_)
            *lines_ << "step " << watchedFloor_ + 1 << "." << watchedIndex_ + 1 << " \""
                    << KV::Localizer::Visual(step->Step.stepName) << "\" built at "
                    << base::ToFixed(engine::Time().RealTime(), 2) << " s\n";
        watched_.Reset();
    }
    // counted_ keeps a sold house that stays in the scene from being counted again in later
    // frames.
    if (Game::BargainController* sale = Cached(sale_); sale && sale->Sold() && sale != counted_.Get()) {
        counted_ = engine::Ref<Game::BargainController>(sale);
        ++housesSold_;
        if (lines_)
            *lines_ << "house sold for " << sale->OfferPrice() << " at " << base::ToFixed(engine::Time().RealTime(), 2)
                    << " s\n";
    }
    bool cityBefore = static_cast<bool>(city_);
    // Fires on the change from no city to a city, so staying on the map raises a single
    // checkpoint.
    if (Cached(city_) && !cityBefore) checkpoint_ = true;
    Game::FloorController* floor = construction_ ? construction_->CurrentFloor() : nullptr;
    Game::FloorStep* running = floor ? floor->CurrentStep() : nullptr;
    if (running && running != watched_.Get() && running->CurrentState() == Game::FloorStep::State::Started)
        Track(running, construction_->CurrentFloorIndex(), floor->CurrentStepIndex());
}

void PlayReport::Continue(const RunProgress& run)
{
    housesSold_ = run.housesSold;
    stepsBuilt_ = run.stepsBuilt;
    startBalanceKnown_ = run.startBalance.has_value();
    startBalance_ = run.startBalance.value_or(0.0f);
}

void PlayReport::Record(RunProgress& run) const
{
    run.housesSold = housesSold_;
    run.stepsBuilt = stepsBuilt_;
    if (startBalanceKnown_) run.startBalance = startBalance_;
}

bool PlayReport::OnTheCityMap() const
{
    return city_ && !KV::LevelLoader::HaveLoadOperation();
}

bool PlayReport::AtCheckpoint()
{
    return std::exchange(checkpoint_, false);
}

void PlayReport::Track(Game::FloorStep* step, int floor, int index)
{
    checkpoint_ = true;
    // Money is earned only while steps run; the saved balance is loaded by then.
    if (!startBalanceKnown_) {
        startBalanceKnown_ = true;
        startBalance_ = Balance();
    }
    watched_ = engine::Ref<Game::FloorStep>(step);
    watchedFloor_ = floor;
    watchedIndex_ = index;
}

std::string PlayReport::Summary(int upgrades) const
{
    float balance = Balance();
    // From a start of 120, a balance of 1520 reads "money 1520 (+1400)"; the casts drop fractions.
    std::string text = "money " + base::ToText(static_cast<int64_t>(balance)) + " (+" +
        base::ToText(static_cast<int64_t>(startBalanceKnown_ ? balance - startBalance_ : 0.0f)) + "), steps " +
        std::to_string(stepsBuilt_);
    engine::Preferences& prefs = engine::Prefs();
    text += ", houses " + std::to_string(housesSold_) + ", upgrades " + std::to_string(upgrades) + ", level " +
        std::to_string(prefs.GetInt(Game::CityController::LevelKey, 0)) + ", neighbourhood " +
        std::to_string(prefs.GetInt(Game::CityController::NeighborhoodIndexKey, 0));
    return text + ", virtual time " + base::ToFixed(engine::Time().RealTime(), 2) + " s";
}

} // namespace app
