/*
 * Runs timed power-ups on a level built by the fixture and checks multipliers, flags and end
 * events as game time passes. SetUp starts a level and then its player data controller; the tests
 * add power-ups directly or through an ad button and let RunSeconds expire them. Speed events on
 * the bus are read back by name, while the controller's own end event is recorded in a list.
 */
#include <gtest/gtest.h>

#include "framework/boot/GameManager.h"
#include "game/character/PlayerDataController.h"
#include "game/level/Level.h"
#include "game/powerups/AdsPowerUpButton.h"
#include "tests/game/LevelEndFixture.h"

namespace gametest {
namespace {

class PowerUpTest : public LevelEndFixture {
protected:
    void SetUp() override
    {
        LevelEndFixture::SetUp();
        KV::MainManager::Instance().SetGameManager(Engine().GetScenes().FindFirst<KV::GameManager>(true));
        engine::Object& root = Engine().GetScenes().CreateObject("Level");
        // The level is initialized before the controller joins the same object; the first test
        // asserts that the running level reports this controller.
        root.AddComponent<Game::Level>().Initialize();
        data = &root.AddComponent<Game::PlayerDataController>();
        data->Initialize();
        data->OnSpeedEnd.Add(base::Event<>::Handler::From([this] { order.push_back("OnSpeedEnd"); }));
    }

    // Other bus traffic is dropped, so unrelated events can't upset an exact comparison of order
    // and number.
    std::vector<std::string> BusNames()
    {
        std::vector<std::string> names;
        for (const std::string& name : BusEvents())
            if (name == "SpeedPowerUpStart" || name == "SpeedPowerUpEnd") names.push_back(name);
        return names;
    }

    Game::PlayerDataController* data = nullptr;
    std::vector<std::string> order;
};

TEST_F(PowerUpTest, SpeedPowerUpsOfDifferentNamesStackAndEqualNamesDoNot)
{
    ASSERT_EQ(Game::Level::Running()->PlayerData(), data);
    data->AddSpeedMultiplier("SpeedPowerUp", 0.5f, 2.0f);
    data->AddSpeedMultiplier("SpeedPowerUp", 4.0f, 10.0f);
    // Bonuses add to a base of 1: 1 + 0.5 + 2.0 = 3.5. The 4.0 under the repeated name doesn't
    // count, so 3.0 is left after two seconds.
    data->AddSpeedMultiplier("RV Speed Up", 2.0f, 5.0f);
    EXPECT_FLOAT_EQ(data->speedMultiplier, 3.5f);
    RunSeconds(2.1);
    EXPECT_FLOAT_EQ(data->speedMultiplier, 3.0f) << "the second collectable neither extended nor replaced the first";
    RunSeconds(3.0);
    EXPECT_EQ(data->speedMultiplier, 1.0f);
    EXPECT_EQ(BusNames(),
        (std::vector<std::string> { "SpeedPowerUpStart", "SpeedPowerUpStart", "SpeedPowerUpEnd", "SpeedPowerUpEnd" }));
    EXPECT_EQ(order, std::vector<std::string> { "OnSpeedEnd" }) << "only the last one ending";
}

TEST_F(PowerUpTest, StaminaIsUnlimitedWhileAnyStaminaPowerUpLasts)
{
    int ends = 0;
    data->OnStaminaEnd.Add(base::Event<>::Handler::From([&] { ++ends; }));
    data->AddStamina("StaminaPowerUp", 1.0f);
    data->AddStamina("RV Stamina Up", 3.0f);
    EXPECT_TRUE(data->unlimitedStamina);
    // The shorter entry has run out and the longer has not, so neither the flag nor the end event
    // may change yet.
    RunSeconds(1.1);
    EXPECT_TRUE(data->unlimitedStamina);
    EXPECT_EQ(ends, 0);
    RunSeconds(2.0);
    EXPECT_FALSE(data->unlimitedStamina);
    EXPECT_EQ(ends, 1);
}

TEST_F(PowerUpTest, AButtonGrantsItsPowerUpForAVideoAndCoolsDownAsLongAsItLasts)
{
    engine::Object& object = Engine().GetScenes().CreateObject("SpeedUp");
    auto& button = object.AddComponent<Game::SpeedPowerUpButton>();
    auto& fill = Engine().GetScenes().CreateObject("Timer").AddComponent<engine::Image>();
    button.timeImage = &fill;
    button.lifeTime = 4.0f;
    button.rvPlacement = "SpeedUp";
    button.WatchAd();
    EXPECT_EQ(ads->Shown().back(), "RV_SpeedUp");
    RunFrames(2);
    EXPECT_FLOAT_EQ(data->speedMultiplier, 3.0f);
    EXPECT_FALSE(button.CanWatchAd);
    RunSeconds(2.0);
    EXPECT_NEAR(fill.FillAmount(), 0.5f, 0.05f);
    button.WatchAd();
    EXPECT_EQ(ads->Shown().size(), 1u) << "pressed during its cool-down";
    // Together with the wait above this is 4.2 seconds, just past the lifeTime of 4.
    RunSeconds(2.2);
    EXPECT_TRUE(button.CanWatchAd);
    EXPECT_EQ(data->speedMultiplier, 1.0f);

    ads->QueueOutcome(KV::ScriptedAdsProvider::Outcome::Fail);
    button.WatchAd();
    RunFrames(2);
    EXPECT_TRUE(button.CanWatchAd) << "a failed video leaves it ready";
}

} // namespace
} // namespace gametest
