/*
 * Tests the upgrade items themselves, without buttons: how a level moves value and price, what is
 * saved, and how long level-up handlers live. The items come from the hub's assets and keep their
 * state in memory and in the preferences, under keys that begin with the item's name. Initialize
 * reads the saved level, so a test that plants one must do so before calling it.
 */
#include <gtest/gtest.h>

#include "framework/boot/DataBase.h"
#include "framework/events/EventRunner.h"
#include "framework/upgrades/UpgradeItemData.h"
#include "platform/engine/loop/Engine.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

class UpgradeTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        LoadHub();
    }

    KV::UpgradeItemData& Item(const char* name) { return *Engine().GetAssets().Get<KV::UpgradeItemData>(name); }
};

TEST_F(UpgradeTest, EachLevelRaisesTheValueAndThePriceAndIsSaved)
{
    KV::UpgradeItemData& speed = Item("Speed");
    EXPECT_FLOAT_EQ(speed.value, 4.0f);
    // False means that no money is taken. Two levels move the price from 100 over 150 to 200.
    ASSERT_TRUE(speed.Upgrade(false));
    ASSERT_TRUE(speed.Upgrade(false));
    EXPECT_EQ(speed.CurrentPrice(), 200);
    EXPECT_GT(speed.value, 4.0f);
    EXPECT_EQ(Engine().GetPreferences().GetInt("Speedlvl"), 2);
    EXPECT_FLOAT_EQ(Engine().GetPreferences().GetFloat("SpeedPrice"), 200.0f);
    // At least, not equal, since this is the highest price among the upgrades and not this item's
    // own.
    EXPECT_GE(KV::DataBase::MaxIncCost, 200.0f);
    EXPECT_FALSE(speed.Upgrade(true)) << "paid with money the player does not have";
}

TEST_F(UpgradeTest, WithoutLevelsTheValueRestsAtTheStartOfTheCurve)
{
    KV::UpgradeItemData& stamina = Item("Stamina");
    // With no levels there is no share of the way to work out, as 0 of 0 has no value; the item
    // must fall back to the curve's start and count as full.
    stamina.maxLevel = 0;
    stamina.Initialize();
    EXPECT_FLOAT_EQ(stamina.value, stamina.minValue);
    EXPECT_FLOAT_EQ(stamina.Progression(), 0.0f);
    EXPECT_TRUE(stamina.IsMax());
}

TEST_F(UpgradeTest, ALevelPastTheLastCountsAsTheMaximum)
{
    Engine().GetPreferences().SetInt("Incomelvl", 9);
    KV::UpgradeItemData& income = Item("Income");
    income.Initialize();
    EXPECT_TRUE(income.IsMax());
    EXPECT_FALSE(income.CanUpgrade(false));
    EXPECT_EQ(income.PriceCaption(), "Max");
    // Lifting the limit brings the price back into the caption at the same level.
    income.unlimitedLevel = true;
    EXPECT_EQ(income.PriceCaption(), std::to_string(income.CurrentPrice()));
}

TEST_F(UpgradeTest, LevelUpHandlersEndWithTheirOwnerAndWithTheLevel)
{
    KV::UpgradeItemData& speed = Item("Speed");
    int calls = 0;
    engine::Object& kept = Engine().GetScenes().CreateObject("Kept");
    engine::Object& gone = Engine().GetScenes().CreateObject("Gone");
    speed.AddLevelUpHandler(kept.GetTransform(), [&] { ++calls; });
    // Adds 100 instead of 1, so the total tells which handler ran: 1 means the kept one alone, 101
    // both.
    speed.AddLevelUpHandler(gone.GetTransform(), [&] { calls += 100; });
    engine::Destroy(gone);
    // The frame lets the destruction take effect before the level-up looks for live owners.
    RunFrames(1);
    speed.Upgrade(false);
    EXPECT_EQ(calls, 1);
    Engine().GetPreferences().SetInt("Level", 0);
    // Finishing the level drops the remaining handler although its owner still exists, so the next
    // upgrade leaves the count at 1.
    KV::Managers::Events::EventRunner::LevelFinish();
    speed.Upgrade(false);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(speed.LevelUpHandlerCount(), 0u);
}

TEST_F(UpgradeTest, AResetItemWritesItsStartValuesAndKeepsItsLevelInMemory)
{
    KV::UpgradeItemData& speed = Item("Speed");
    speed.Upgrade(false);
    speed.reset = true;
    speed.ResetData();
    EXPECT_EQ(Engine().GetPreferences().GetInt("Speedlvl"), 0);
    EXPECT_FLOAT_EQ(Engine().GetPreferences().GetFloat("SpeedPrice"), 100.0f);
    EXPECT_EQ(speed.currentLevel, 1);
}

} // namespace
} // namespace gametest
