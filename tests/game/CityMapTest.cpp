/*
 * Exercises the city map from saved progress to pins, menu label, progress bar and the level
 * manager's current level. Each test writes the saved keys first, then builds a city whose
 * initialisation reads them, and lets time run when a won level has to be animated. The gap
 * between the level last shown and the level reached is what starts the animation. Pin states,
 * labels and the keys written back are then compared.
 */
#include <gtest/gtest.h>

#include "framework/boot/MainManager.h"
#include "framework/level/LevelManager.h"
#include "game/citymap/CityController.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

using Game::CityController;
using Game::NeighborhoodLevel;

// A city of neighbourhoods of the given sizes with the main menu's label, play button and bar.
class CityMapTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Wire();
    }

    // Kept apart from SetUp because a test that calls Restart in its body has to load the hub
    // again before it can build another city.
    void Wire()
    {
        LoadHub();
        KV::MainManager& hub = KV::MainManager::Instance();
        // Adds a level manager only when the loaded hub has none, so an existing one is kept.
        if (!hub.levelManager)
            hub.levelManager = &Engine().GetScenes().CreateObject("Levels").AddComponent<KV::LevelManager>();
    }

    // Builds one neighbourhood per entry of sizes, with that many pins. There are three names, so
    // sizes may hold at most three entries. Saved must be called before this, as Initialize runs
    // at the end.
    CityController& City(std::vector<int> sizes)
    {
        engine::Object& menuObject = Engine().GetScenes().CreateObject("MainMenu");
        menuObject.AddComponent<engine::CanvasGroup>();
        menu = &menuObject.AddComponent<Game::MainMenu>();
        menu->playButton = &Engine().GetScenes().CreateObject("Play").AddComponent<engine::Button>();
        menu->levelT = &Engine().GetScenes().CreateObject("Label").AddComponent<engine::Text>();
        // The expected labels hold size=30 against this 40, so the second line is set at three
        // quarters of the label's font size.
        menu->levelT->SetFontSize(40);
        menu->levelProgress = &Engine().GetScenes().CreateObject("Bar").AddComponent<Game::ChapterProgressBar>();
        bar = &Engine().GetScenes().CreateObject("Slider").AddComponent<engine::Slider>();
        menu->levelProgress->progressBar = bar;
        engine::Object& cityObject = Engine().GetScenes().CreateObject("City");
        auto& city = cityObject.AddComponent<CityController>();
        city.mainMenu = menu;
        const char* names[] = { "Old Town", "Harbour", "Hills" };
        for (size_t n = 0; n < sizes.size(); ++n) {
            engine::Object& object = Engine().GetScenes().CreateObject(names[n]);
            object.GetTransform().SetParent(&cityObject.GetTransform());
            auto& neighborhood = object.AddComponent<Game::NeighborhoodController>();
            neighborhood.neighborhoodName = names[n];
            for (int i = 0; i < sizes[n]; ++i) {
                engine::Object& pinObject = Engine().GetScenes().CreateObject("Pin");
                pinObject.GetTransform().SetParent(&object.GetTransform());
                auto& pin = pinObject.AddComponent<NeighborhoodLevel>();
                pin.levelData.stepName = std::string(names[n]) + " " + std::to_string(i);
                // Scenes repeat every three pins: pins 0, 1 and 2 get House01 to House03, and pin
                // 3 gets House01 again.
                pin.scene.scenePath = "Levels/House0" + std::to_string(i % 3 + 1);
                pin.popup = &Engine().GetScenes().CreateObject("Popup").GetTransform();
                pin.lockObject = &Engine().GetScenes().CreateObject("Lock").GetTransform();
                neighborhood.levels.emplace_back(&pin);
            }
            city.neighborhoods.emplace_back(&neighborhood);
        }
        menu->Initialize();
        city.Initialize();
        return city;
    }

    // shown is the level the map last displayed and reached is the one the player has got to. With
    // reached above shown there is a win to animate.
    void Saved(int neighborhood, int shown, int reached)
    {
        engine::Prefs().SetInt(CityController::NeighborhoodIndexKey, neighborhood);
        engine::Prefs().SetInt(CityController::LastSavedLevelKey, shown);
        engine::Prefs().SetInt(CityController::LevelKey, reached);
    }

    static std::vector<NeighborhoodLevel::State> States(const Game::NeighborhoodController& neighborhood)
    {
        std::vector<NeighborhoodLevel::State> states;
        for (const auto& pin : neighborhood.levels)
            states.push_back(pin->CurrentState());
        return states;
    }

    KV::LevelManager& Levels() { return KV::MainManager::Instance().LevelManager(); }

    Game::MainMenu* menu = nullptr;
    engine::Slider* bar = nullptr;
};

using S = NeighborhoodLevel::State;

TEST_F(CityMapTest, AFirstStartShowsTheFirstPinCurrentWithoutAnimation)
{
    CityController& city = City({ 5, 2 });
    EXPECT_EQ(
        States(*city.neighborhoods[0]), (std::vector<S> { S::Current, S::Locked, S::Locked, S::Locked, S::Locked }));
    EXPECT_EQ(States(*city.neighborhoods[1]), (std::vector<S> { S::Locked, S::Locked }));
    EXPECT_EQ(menu->LevelLabel(), "Old Town\n<size=30>Level 1</size>");
    EXPECT_TRUE(menu->PlayEnabled());
    EXPECT_EQ(Levels().CurrentLevelName(), "Old Town 0");
}

TEST_F(CityMapTest, AWonLevelIsAnimatedOnTheBarWithPlayDisabledUntilItEnds)
{
    // Two of five pins shown and three reached: the bar goes from 2/5 = 0.4 to 3/5 = 0.6.
    Saved(0, 2, 3);
    CityController& city = City({ 5, 2 });
    EXPECT_FALSE(menu->PlayEnabled());
    // The shown level is already stored when the animation begins, so quitting midway doesn't
    // leave the old value saved.
    EXPECT_EQ(SavedInt(CityController::LastSavedLevelKey), 3);
    // Half a second lands inside the animation, so the bar must be strictly between its two ends.
    // The next 0.6 s brings it past the finish.
    RunSeconds(0.5);
    EXPECT_GT(bar->Value(), 0.4f);
    EXPECT_LT(bar->Value(), 0.6f);
    RunSeconds(0.6);
    EXPECT_TRUE(menu->PlayEnabled());
    EXPECT_FLOAT_EQ(bar->Value(), 0.6f);
    EXPECT_EQ(States(*city.neighborhoods[0]),
        (std::vector<S> { S::Completed, S::Completed, S::Completed, S::Current, S::Locked }));
    // Labels count from 1 while the index counts from 0, so index 3 reads as Level 4.
    EXPECT_EQ(menu->LevelLabel(), "Old Town\n<size=30>Level 4</size>");
    EXPECT_EQ(Levels().CurrentLevelIndex(), 3);
}

TEST_F(CityMapTest, TheLastLevelCompletesTheNeighbourhoodAndMovesOn)
{
    // Five reached out of five pins means no pin is left, which completes the neighbourhood once
    // the bar has finished.
    Saved(0, 4, 5);
    CityController& city = City({ 5, 2 });
    RunSeconds(1.1);
    auto stage = BusLines("OnNeighborhoodCompleted");
    ASSERT_EQ(stage.size(), 1u);
    EXPECT_EQ(stage[0]["args"]["NeighborhoodName"], "Old Town");
    EXPECT_EQ(city.NeighborhoodIndex(), 1);
    EXPECT_EQ(States(*city.neighborhoods[1]), (std::vector<S> { S::Current, S::Locked }));
    EXPECT_EQ(SavedInt(CityController::NeighborhoodIndexKey), 1);
    // Both level keys start again from 0 with the new neighbourhood; otherwise the old count of 5
    // would exceed Harbour's two pins.
    EXPECT_EQ(SavedInt(CityController::LevelKey), 0);
    EXPECT_EQ(SavedInt(CityController::LastSavedLevelKey), 0);
    EXPECT_EQ(menu->LevelLabel(), "Harbour\n<size=30>Level 1</size>");
}

TEST_F(CityMapTest, PastTheLastNeighbourhoodTheLastOneIsPlayedAgain)
{
    struct Case {
        int savedNeighborhood;
        int shown;
        int reached;
    };
    // With two neighbourhoods, 7 is past the last index, 1. The second case has reached both pins
    // with nothing left to animate, and the third is well past the pin count. All three must end
    // on the first pin of neighbourhood 1.
    for (const Case& c : { Case { 7, 0, 0 }, Case { 1, 2, 2 }, Case { 1, 1, 9 } }) {
        Restart();
        Wire();
        Saved(c.savedNeighborhood, c.shown, c.reached);
        CityController& city = City({ 3, 2 });
        RunSeconds(1.1);
        EXPECT_EQ(city.NeighborhoodIndex(), 1) << c.savedNeighborhood;
        EXPECT_EQ(city.NeighborhoodLevelIndex(), 0) << "a level at or past the pin count is a completed neighbourhood";
        EXPECT_EQ(SavedInt(CityController::NeighborhoodIndexKey), 1);
        EXPECT_EQ(States(*city.neighborhoods[1]), (std::vector<S> { S::Current, S::Locked }));
        // The assertion stops the test here, so the next line never dereferences a null scene.
        ASSERT_NE(city.GetCurrentLevelScene(), nullptr);
        EXPECT_EQ(city.GetCurrentLevelScene()->ScenePath(), "Levels/House01");
    }
}

} // namespace
} // namespace gametest
