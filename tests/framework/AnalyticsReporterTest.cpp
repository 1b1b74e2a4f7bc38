/*
 * Follows game events from the hub's event manager to the analytics service, where a fake records
 * the name and parameters of each logged event for comparison. The fixture sets up a neighborhood
 * and level first, because the reported texts are built from them. Further tests cover elapsed
 * times, the first launch that is reported once, and a start without the service.
 */
#include <gtest/gtest.h>

#include "framework/analytics/SDKManager.h"
#include "framework/level/LevelManager.h"
#include "tests/framework/FakeKitServices.h"
#include "tests/framework/FrameworkFixture.h"

using namespace KV;
using namespace KV::Managers::Events;
using Tavelund::Firebase::IFirebaseService;

namespace {

// Supplies the names that end up in the reported texts; level 2 is called "House02".
struct Harbour : INeighborhood {
    const std::string& NeighborhoodName() const override { return name; }
    std::string LevelName(int level) const override { return "House0" + std::to_string(level); }
    std::string name = "Harbour";
};

class AnalyticsReporterTest : public frameworktest::FrameworkFixture {
protected:
    Harbour harbour;

    void SetUp() override
    {
        FrameworkFixture::SetUp();
        Start();
    }

    // Kept apart from SetUp so that a test can build the hub a second time after a restart.
    void Start()
    {
        Hub(ControllerType::None, [this](MainManager& hub) {
            auto& levels = Engine().GetScenes().CreateObject("Levels").AddComponent<LevelManager>();
            // These numbers give the text "Stage 1 / Level 2 House02" that the tests expect.
            levels.SetCurrentLevel(harbour, 1, 2);
            hub.levelManager = &levels;
            reporter = &Engine().GetScenes().CreateObject("Reporter").AddComponent<SDKManager>();
            hub.sdkManager = reporter;
        });
    }

    void Raise(EventTypes type, EventArgs* args = nullptr)
    {
        MainManager::Instance().EventManager().InvokeEvent(type, args);
    }

    // Needs at least one logged event, since back() on an empty container is undefined.
    const frameworktest::FakeAnalytics::Logged& Last() const { return analytics.fake->events.back(); }

    // Constructed with the fixture and so in place before SetUp creates the reporter.
    frameworktest::ReplacedService<IFirebaseService, frameworktest::FakeAnalytics> analytics;
    SDKManager* reporter = nullptr;
};

TEST_F(AnalyticsReporterTest, BusEventsBecomeTheirAnalyticsEvents)
{
    const std::string level = "Stage 1 / Level 2 House02";
    EXPECT_EQ(reporter->LevelLog(), level);
    StringArgs upgrade("Speed");
    StringArgs item("Blue");
    NeighborhoodDataArgs stage(2, "Harbour");
    struct Case {
        EventTypes type;
        EventArgs* args;
        std::string event;
        std::string parameter;
        std::string value;
    };
    for (const Case& c : { Case { EventTypes::LevelStart, nullptr, "level_start", "level_id", level },
             Case { EventTypes::LevelSuccess, nullptr, "level_completed", "level_id", level },
             Case { EventTypes::OnNeighborhoodCompleted, &stage, "stage_completed", "stage_id", "Stage 2 Harbour" },
             Case { EventTypes::IncUpgrade, &upgrade, "Upgrade_used", "Upgrade_name", "Speed" },
             Case { EventTypes::OnBoughtShopItem, &item, "ShopItem_Purchased", "Item_name", "Blue" },
             Case { EventTypes::InterstitialOpen, nullptr, "InterstitialOpen", "", "" },
             Case { EventTypes::RewardedOpen, nullptr, "RewardedOpenFor_", "", "" } }) {
        Raise(c.type, c.args);
        EXPECT_EQ(Last().name, c.event);
        // An empty parameter marks an event that is checked by name alone.
        if (!c.parameter.empty()) {
            EXPECT_EQ(Last().Text(c.parameter), c.value) << c.event;
        }
    }
    size_t before = analytics.fake->events.size();
    Raise(EventTypes::IncUpgrade, nullptr);
    // Passes a string record where neighborhood data belongs, so the reporter has to check the
    // actual type and not just for null.
    Raise(EventTypes::OnNeighborhoodCompleted, &upgrade);
    EXPECT_EQ(analytics.fake->events.size(), before) << "a record of the wrong kind reports nothing";
}

TEST_F(AnalyticsReporterTest, StepAndSessionTimesAreWholeElapsedSeconds)
{
    StepDataArgs step(3, nullptr, "Walls");
    Raise(EventTypes::OnStepStart, &step);
    EXPECT_EQ(Last().Text("step_id"), "Stage 1 / Level 2 House02 / Step 3 Walls");
    RunSeconds(125.2);
    Raise(EventTypes::OnStepEndedCompletely, &step);
    EXPECT_EQ(Last().name, "step_completed");
    EXPECT_EQ(Last().Text("step_time"), "125");

    // The session is timed from gaining focus, so the 125 seconds already run do not count towards
    // it.
    Engine().SendApplicationFocus(true);
    // Half a second tells cutting off from rounding: 61.5 must give 61, not 62.
    RunSeconds(61.5);
    Engine().SendApplicationFocus(false);
    EXPECT_EQ(Last().name, "session_ended");
    EXPECT_EQ(Last().Text("session_time"), "61");
    EXPECT_EQ(Last().Text("steps_played"), "0");
}

TEST_F(AnalyticsReporterTest, TheFirstLaunchIsReportedOncePerInstallation)
{
    EXPECT_EQ(analytics.fake->Names(), std::vector<std::string> { "first_launch" });
    Engine().Quit();
    Restart();
    // Drops what the first start logged, so that whatever is found below comes from the second
    // one. The launch mark is kept in the preferences and has to outlast the restart.
    analytics.fake->events.clear();
    Start();
    EXPECT_TRUE(analytics.fake->events.empty());
}

// Installs no fake analytics, unlike the fixture above, so the reporter has to cope with finding
// no service.
class ReporterWithoutAnalyticsTest : public frameworktest::FrameworkFixture { };

TEST_F(ReporterWithoutAnalyticsTest, StartsAndReportsNothingWithoutTheService)
{
    EXPECT_NO_THROW(Hub(ControllerType::None, [this](MainManager& hub) {
        hub.sdkManager = &Engine().GetScenes().CreateObject("Reporter").AddComponent<SDKManager>();
    }));
    EXPECT_NO_THROW(MainManager::Instance().EventManager().InvokeEvent(EventTypes::LevelStart, nullptr));
    // The launch is marked as seen even though there was no service to report it to.
    EXPECT_EQ(engine::Prefs().GetInt(SDKManager::FirstLaunchKey), 1);
}

} // namespace
