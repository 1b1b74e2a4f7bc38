/*
 * Checks how an upgrade button switches between paying, watching a video and being at its maximum.
 * The fixture builds one button for the "Speed" item and a panel that owns it; the tests change
 * the balance or the level and then read captions, button states and the upgrades announced on the
 * bus. The item is a shared asset, so changes made through the button are visible through the item
 * pointer too.
 */
#include <gtest/gtest.h>

#include "framework/events/EventRunner.h"
#include "framework/upgrades/UpgradePanel.h"
#include "tests/game/LevelEndFixture.h"

namespace gametest {
namespace {

class UpgradeButtonTest : public LevelEndFixture {
protected:
    void SetUp() override
    {
        LevelEndFixture::SetUp();
        item = Engine().GetAssets().Get<KV::UpgradeItemData>("Speed");
        panel = &Panel<KV::UpgradePanel>("Upgrades");
        engine::Object& object = Engine().GetScenes().CreateObject("Speed");
        button = &object.AddComponent<KV::UpgradeButton>();
        button->item = item;
        button->upgradeButton = &Engine().GetScenes().CreateObject("Buy").AddComponent<engine::Button>();
        button->adButton = &Engine().GetScenes().CreateObject("Ad").AddComponent<engine::Button>();
        button->priceT = &Engine().GetScenes().CreateObject("Price").AddComponent<engine::Text>();
        button->levelT = &Engine().GetScenes().CreateObject("Level").AddComponent<engine::Text>();
        panel->itemDatas = { item };
        panel->upgradeButtons = { button };
        // Comes last because the panel sets up the items and buttons it has been given; both lists
        // and the button's parts must be filled in by then.
        panel->Initialize();
    }

    void Earn(float amount) { KV::Managers::Events::EventRunner::EarnCurrency(0, amount, false); }
    // Counts announcements, not levels, so a refused purchase shows as an unchanged number.
    size_t Upgrades() { return BusLines("IncUpgrade").size(); }

    KV::UpgradeItemData* item = nullptr;
    KV::UpgradePanel* panel = nullptr;
    KV::UpgradeButton* button = nullptr;
};

TEST_F(UpgradeButtonTest, PaidLevelsWhenAffordableAndAVideoLevelOtherwise)
{
    EXPECT_FALSE(button->upgradeButton->Interactable());
    EXPECT_TRUE(button->AdButtonOffered());
    EXPECT_EQ(button->priceT->GetText(), "100");
    Earn(100);
    EXPECT_TRUE(button->upgradeButton->Interactable()) << "money earned refreshes the button";
    EXPECT_FALSE(button->AdButtonOffered());
    button->Upgrade();
    EXPECT_EQ(button->levelT->GetText(), "Lv.1");
    EXPECT_EQ(button->priceT->GetText(), "150");
    EXPECT_EQ(Upgrades(), 1u);
    // The 100 earned went on the first level and the next costs 150, so this call must change
    // nothing.
    button->Upgrade();
    EXPECT_EQ(Upgrades(), 1u) << "nothing bought, nothing announced";

    // The video level costs no money: it takes the item from level 1 to 2 on an empty balance.
    button->WatchAdFree();
    EXPECT_EQ(ads->Shown().back(), "RV_INC_Speed");
    RunFrames(2);
    EXPECT_EQ(item->currentLevel, 2);
    EXPECT_EQ(Upgrades(), 2u);
}

TEST_F(UpgradeButtonTest, AtTheLastLevelNoVideoIsOfferedAndNoneReportsAnUpgrade)
{
    // One short of the maximum, so a single video reaches it.
    item->currentLevel = item->maxLevel - 1;
    button->WatchAdFree();
    RunFrames(2);
    ASSERT_TRUE(item->IsMax());
    EXPECT_FALSE(button->AdButtonOffered());
    EXPECT_EQ(button->priceT->GetText(), "Max");
    // The offer is withdrawn at once, but the button's object goes inactive a little later.
    RunSeconds(0.5);
    EXPECT_FALSE(button->adButton->GetObject().ActiveSelf());
    size_t before = Upgrades();
    size_t shown = ads->Shown().size();
    button->WatchAdFree();
    RunFrames(2);
    EXPECT_EQ(Upgrades(), before);
    EXPECT_EQ(ads->Shown().size(), shown) << "no video for nothing";
}

TEST_F(UpgradeButtonTest, AWonLevelPutsResetUpgradesBackToTheirStart)
{
    item->reset = true;
    Earn(100);
    button->Upgrade();
    Raise(EventTypes::LevelSuccess);
    // The saved level and the one in memory part here: the save restarts at 0 while the item stays
    // at 1.
    EXPECT_EQ(SavedInt("Speedlvl"), 0);
    EXPECT_EQ(item->currentLevel, 1) << "the running level keeps showing it";
}

} // namespace
} // namespace gametest
