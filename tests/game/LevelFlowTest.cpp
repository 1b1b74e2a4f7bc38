/*
 * Drives the level flow on the shipped content: booting, switching between menu and level,
 * starting a level, playing the second house through and saving a win. Boot brings up the Boot
 * scene and hands over to RunLoad, which waits until no load operation is left; the tests then
 * compare loaded scenes, bus events and the log. Saved preferences decide where a boot ends and
 * outlive Restart, so tests set or delete their keys before calling Boot. Settings are changed on
 * the loaded assets, also before Boot.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/boot/GameManager.h"
#include "framework/events/EventRunner.h"
#include "framework/level/LevelManager.h"
#include "framework/level/LevelSettings.h"
#include "framework/loading/LevelLoader.h"
#include "game/GameTypes.h"
#include "game/level/Hud.h"
#include "game/rewards/StepCompletePanel.h"
#include "kit/crosspromo/CrossPromoTypes.h"
#include "platform/camera/CameraTypes.h"
#include "platform/engine/input/PointerInput.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/ui/Screen.h"
#include "platform/spline/SplineMesh.h"
#include "platform/spline/SplineTypes.h"
#include "tests/framework/FrameworkFixture.h"

using namespace KV;
using namespace KV::Managers::Events;

namespace {

// Boots the shipped content, whose level is the game's, from a fresh data folder.
class LevelFlowTest : public frameworktest::FrameworkFixture {
protected:
    void RegisterMoreTypes(engine::ComponentRegistry& registry) override
    {
        spline::RegisterTypes(registry);
        camera::RegisterTypes(registry);
        Game::RegisterGameTypes(registry);
        Tavelund::CrossPromo::RegisterCrossPromoComponents(registry);
    }

    // Looked up on each call, so after a Restart a test changes the asset of the engine now
    // running. The asset must exist, as the pointer is not checked.
    LevelSettings& Settings() { return *engine::Assets().Get<LevelSettings>("LevelSettings"); }
    EditorGameSettings& GameSettings() { return *engine::Assets().Get<EditorGameSettings>("EditorGameSettings"); }

    void Boot()
    {
        engine::Scenes().LoadSceneAsync("Boot");
        ASSERT_TRUE(RunUntil([] { return LevelLoader::HaveScene("Boot"); }));
        RunLoad();
    }

    void RunLoad()
    {
        // The frame comes first so that a requested load can get under way; otherwise the wait
        // could see no operation yet and end at once.
        RunFrames(1);
        ASSERT_TRUE(RunUntil([] { return !LevelLoader::HaveLoadOperation(); }));
    }

    // Scene paths in load order without the two scenes that only lead to others. Repeats are kept,
    // so a scene loaded twice shows up twice.
    std::vector<std::string> LoadedSinceBoot() const
    {
        std::vector<std::string> loaded;
        for (const std::string& scene : ScenesLoaded())
            if (scene != "Boot" && scene != "LoadingScene") loaded.push_back(scene);
        return loaded;
    }

    LevelManager& Levels() { return MainManager::Instance().LevelManager(); }

    int Count(const std::string& event) const
    {
        auto events = BusEvents();
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
};

TEST_F(LevelFlowTest, BootLoadsTheMenuOrOnAFirstRunTheFirstLevel)
{
    struct Case {
        bool menuAfterFirstLevel;
        bool firstLevelCompleted;
        bool managerLighting;
        std::vector<std::string> scenes;
        std::string active;
        bool firstLevel;
    };
    const std::vector<std::string> menu { "ManagerScene", "MenuScene" };
    const std::vector<std::string> level { "ManagerScene", "GameControl", "Levels/House01" };
    // The level comes up only when menuAfterFirstLevel is set and the first level is not
    // completed. The lighting flag never changes which scenes load, only the active one, and only
    // on the level route: the last row expects ManagerScene where the row before it expects the
    // house.
    const std::vector<Case> cases = {
        { false, false, false, menu, "MenuScene", false },
        { false, false, true, menu, "MenuScene", false },
        { false, true, true, menu, "MenuScene", false },
        { true, true, false, menu, "MenuScene", false },
        { true, true, true, menu, "MenuScene", false },
        { true, false, false, level, "Levels/House01", true },
        { true, false, true, level, "ManagerScene", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.menuAfterFirstLevel << c.firstLevelCompleted << c.managerLighting);
        Restart();
        Settings().menuAfterFirstLevel = c.menuAfterFirstLevel;
        Settings().useManagerSceneLightingSettings = c.managerLighting;
        // Saved progress outlives the restart: each case starts from its own.
        engine::Prefs().DeleteAll();
        // Written only for true, since the DeleteAll above leaves the key missing and a missing
        // key stands for a first run.
        if (c.firstLevelCompleted) engine::Prefs().SetInt("FirstLevelIsCompleted", 1);

        Boot();
        EXPECT_EQ(LoadedSinceBoot(), c.scenes);
        EXPECT_EQ(engine::Scenes().ActiveScene()->Path(), c.active);
        EXPECT_EQ(Levels().IsFirstLevel(), c.firstLevel);
        EXPECT_EQ(Count("LevelLoaded"), 1);
        EXPECT_EQ(Count("LevelFinish"), 0) << "no boot sequence ends a level";
        EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0u);
    }
}

TEST_F(LevelFlowTest, ASecondRunAfterTheFirstLevelWasCompletedShowsTheMenu)
{
    // With no saved progress the shipped settings lead straight to the first house, which the
    // second boot is compared with.
    Boot();
    EXPECT_EQ(LoadedSinceBoot().back(), "Levels/House01");
    engine::Prefs().SetInt("FirstLevelIsCompleted", 1);
    engine::Prefs().Save();

    Restart();
    Boot();
    EXPECT_EQ(LoadedSinceBoot(), (std::vector<std::string> { "ManagerScene", "MenuScene" }));
}

TEST_F(LevelFlowTest, EachSwitchRaisesLevelFinishOnceBeforeAnyUnloadAndDropsPerLevelHandlers)
{
    engine::Prefs().SetInt("FirstLevelIsCompleted", 1);
    Boot();
    int perLevelCalls = 0;
    // Gets one entry per LevelFinish, telling whether the menu was still loaded. Comparing it with
    // a single true thus checks both that the event came once and that it came before the unload.
    std::vector<bool> menuLoadedAtFinish;
    auto& bus = MainManager::Instance().EventManager();
    // The last argument marks the handler as belonging to the level: registered with true it must
    // be gone after the switch, so the ShopOpen raised below reaches nothing. The LevelFinish
    // handler passes false.
    bus.Register(EventTypes::ShopOpen, BusCallback::From([&](EventArgs*) { ++perLevelCalls; }), true);
    bus.Register(EventTypes::LevelFinish,
        BusCallback::From([&](EventArgs*) { menuLoadedAtFinish.push_back(LevelLoader::HaveScene("MenuScene")); }),
        false);

    Levels().LoadGameLevel("Levels/House01");
    RunLoad();
    EXPECT_EQ(menuLoadedAtFinish, std::vector<bool> { true });
    EXPECT_FALSE(LevelLoader::HaveScene("MenuScene"));
    // HaveScene is asked for the short name "House01", while loading and ActiveScene's path use
    // "Levels/House01".
    EXPECT_TRUE(LevelLoader::HaveScene("House01"));
    bus.InvokeEvent(EventTypes::ShopOpen, nullptr);
    EXPECT_EQ(perLevelCalls, 0);

    Levels().LoadMenuLevel();
    RunLoad();
    // One for menu to house and one for house to menu; the boot itself adds none.
    EXPECT_EQ(Count("LevelFinish"), 2);
    EXPECT_FALSE(LevelLoader::HaveScene("House01"));
    EXPECT_FALSE(LevelLoader::HaveScene("GameControl"));
    EXPECT_EQ(engine::Scenes().ActiveScene()->Path(), "MenuScene");
}

TEST_F(LevelFlowTest, ASwitchAskedForDuringALoadChangesNothing)
{
    engine::Prefs().SetInt("FirstLevelIsCompleted", 1);
    Boot();
    Levels().LoadGameLevel("Levels/House01");
    RunFrames(2);
    // Makes sure the two requests below really fall into a running load; if the load had ended
    // within two frames, the test would prove nothing.
    ASSERT_TRUE(LevelLoader::HaveLoadOperation());
    Levels().LoadGameLevel("Levels/Elsewhere");
    Levels().LoadMenuLevel();
    // Both later requests are dropped, not queued: the first target stays current, and after the
    // load there has been one LevelFinish, not three.
    EXPECT_EQ(Levels().CurrentLevelScene(), "Levels/House01");
    RunLoad();
    EXPECT_TRUE(LevelLoader::HaveScene("House01"));
    EXPECT_FALSE(LevelLoader::HaveScene("MenuScene"));
    EXPECT_EQ(Count("LevelFinish"), 1);
    EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(LevelFlowTest, TheLevelStartsAtOnceOrAtTheFirstTouchExactlyOnce)
{
    for (ControllerType controller : { ControllerType::None, ControllerType::HoldDown }) {
        SCOPED_TRACE(static_cast<int>(controller));
        Restart();
        GameSettings().controllerType = controller;
        // LevelStart carries the saved level as its value, so the list of starts should read 4
        // exactly once.
        engine::Prefs().SetInt("Level", 4);
        Boot();
        auto starts = [this] {
            auto lines = TraceLines("bus");
            std::vector<int> levels;
            for (const auto& line : lines)
                if (line["event"] == "LevelStart") levels.push_back(line["args"]["value"]);
            return levels;
        };
        // With None the boot has already started the level and the touches add nothing. With
        // HoldDown the list is empty until the first touch, and the second touch must not add
        // another 4.
        EXPECT_EQ(starts().size(), controller == ControllerType::None ? 1u : 0u);
        Vector3Args touch;
        EventRunner::HoldStart(&touch);
        EventRunner::HoldStart(&touch);
        EXPECT_EQ(starts(), std::vector<int> { 4 });
    }
}

// A level left before the first touch must not leave a handler that starts the next one twice.
TEST_F(LevelFlowTest, LeavingALevelBeforeTheFirstTouchLeavesNoStartBehind)
{
    GameSettings().controllerType = ControllerType::HoldDown;
    Boot();
    Levels().LoadMenuLevel();
    RunLoad();
    Levels().LoadGameLevel("Levels/House01");
    RunLoad();
    Vector3Args touch;
    EventRunner::HoldStart(&touch);
    // Two levels were entered but only one touch was made. The first was left unstarted, so a
    // start handler surviving from it would make this 2.
    EXPECT_EQ(Count("LevelStart"), 1);
    EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(LevelFlowTest, TheSecondHouseIsWreckedFilledHammeredAndPlantedBeforeItIsBuilt)
{
    Boot();
    // A first run boots into House01, so the test goes back to the menu before asking for the
    // second house.
    Levels().LoadMenuLevel();
    RunLoad();
    Levels().LoadGameLevel("Levels/House02");
    RunLoad();
    ASSERT_EQ(ScenesLoaded().back(), "Levels/House02");
    const glm::vec2 centre { engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f };
    // The limit lets a stuck house fail the count below instead of looping forever; each round
    // runs three seconds, 120 at most. The event name must keep this spelling, because Count
    // compares whole strings and would find none otherwise.
    for (int hold = 0; hold < 40 && Count("OnFinishConstrucktion") == 0; ++hold) {
        // Rewarded steps wait for their reward to be taken.
        if (auto* reward = Game::Hud::StepRewardPanel(); reward && reward->Shown()) reward->NoThanks();
        engine::PointerInput::Press(centre);
        RunSeconds(1.0);
        engine::PointerInput::Release(centre);
        RunSeconds(2.0);
    }
    EXPECT_EQ(Count("OnFinishConstrucktion"), 1);
    engine::Object* shed = engine::Scenes().FindObject("Level");
    ASSERT_NE(shed, nullptr);
    engine::Transform* planks = shed->GetTransform().Find("Construction/Floor0/Wreck/OldShed");
    ASSERT_NE(planks, nullptr);
    // A plank counts as knocked off once its collider is no longer a trigger. The texts after the
    // checks in this test state what should hold, not what went wrong.
    for (size_t i = 0; i < planks->ChildCount(); ++i)
        EXPECT_FALSE(planks->GetChild(i).GetObject().GetComponent<engine::BoxCollider>()->IsTrigger())
            << "plank " << i << " was knocked off";
    auto* gravel =
        shed->GetTransform().Find("Construction/Floor0/Fill/Road")->GetObject().GetComponent<spline::SplineMesh>();
    EXPECT_GT(gravel->ClipTo(), 0.5) << "the stones were laid behind the truck";
    engine::Transform* bushes = shed->GetTransform().Find("Construction/Floor1/Garden/Result");
    // Exact comparison is meant: a bush still growing, or never placed, would not have a scale of
    // exactly one.
    for (size_t i = 0; i < bushes->ChildCount(); ++i)
        EXPECT_EQ(bushes->GetChild(i).LocalScale(), glm::vec3(1.0f))
            << "bush " << i << " placed by the scene's own driver";
    EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0u)
        << ::testing::PrintToString(Log().Messages(engine::LogLevel::Error));
}

TEST_F(LevelFlowTest, TheCityMapNamesTheCurrentLevelThroughItsNeighbourhood)
{
    // Only level 2 has a name here, so mixing up the neighbourhood index 1 with the level index 2
    // would give an empty name. The name is a member because the interface returns it by
    // reference.
    struct Harbour : INeighborhood {
        std::string name = "Harbour";
        const std::string& NeighborhoodName() const override { return name; }
        std::string LevelName(int level) const override { return level == 2 ? "Lighthouse" : ""; }
    } harbour;
    Boot();
    Levels().SetCurrentLevel(harbour, 1, 2);
    EXPECT_EQ(Levels().CurrentNeighborhoodName(), "Harbour");
    EXPECT_EQ(Levels().CurrentNeighborhoodIndex(), 1);
    EXPECT_EQ(Levels().CurrentLevelName(), "Lighthouse");
    EXPECT_EQ(Levels().CurrentLevelIndex(), 2);
}

TEST_F(LevelFlowTest, AWonLevelCountsOnceInTheSavedLevel)
{
    Boot();
    EventRunner::LevelSuccess();
    // Nothing is saved before the win, so the level goes from the fallback 0 to 1; a win counted
    // twice would read 2.
    EXPECT_EQ(engine::Prefs().GetInt("Level", 0), 1);
    EXPECT_TRUE(MainManager::Instance().UIManager().YouWin());
}

} // namespace
