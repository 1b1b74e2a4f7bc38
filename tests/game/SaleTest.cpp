/*
 * Plays the sale at the end of a house: customers walk up, make offers through a panel, and one is
 * accepted plainly or multiplied by a video. SetUp wires a panel and a controller with one seller
 * and two customers, and the finish event starts the first offer. Tests then press panel buttons
 * and compare the balance, the saved keys and the bus events.
 */
#include <gtest/gtest.h>

#include "game/construction/ConstructionManager.h"
#include "game/sale/BargainController.h"
#include "tests/game/LevelEndFixture.h"

namespace gametest {
namespace {

class SaleTest : public LevelEndFixture {
protected:
    void SetUp() override
    {
        LevelEndFixture::SetUp();
        panel = &Panel<Game::BargainPanel>("Bargain");
        panel->nextBtn = &Engine().GetScenes().CreateObject("Next");
        panel->adButton = &Engine().GetScenes().CreateObject("Ad");
        panel->adButton->SetActive(false);
        panel->priceT = &Engine().GetScenes().CreateObject("Price").AddComponent<engine::Text>();
        panel->Initialize();
        // The panel is hooked into the interface before the controller is initialized.
        UI().GamePanel().bargainPanel = panel;
        engine::Object& root = Engine().GetScenes().CreateObject("Sale");
        sale = &root.AddComponent<Game::BargainController>();
        for (const char* name : { "Seller", "Customer0", "Customer1" }) {
            auto& figure = Engine().GetScenes().CreateObject(name).AddComponent<Game::BargainCharacter>();
            figure.moveDuration = 0.2f;
            if (std::string(name) == "Seller")
                sale->myCharacter = &figure;
            else
                sale->customers.emplace_back(&figure);
        }
        // Equal ends make each price certain: 100 for ordinary customers and 250 for the last one.
        sale->priceMinMax = { 100, 100 };
        sale->lastPriceMinMax = { 250, 250 };
        sale->nextCustomerCount = 3;
        sale->acceptDelay = 1.0f;
        sale->Initialize();
        // Saved progress is planted here so that a test can see the sale remove it.
        engine::Prefs().SetInt(Game::ConstructionManager::CurrentFloorKey, 2);
    }

    // The wait covers the short walks set above. A failed ASSERT leaves only this helper, and the
    // calling test carries on.
    void NextOffer()
    {
        RunSeconds(0.6);
        ASSERT_TRUE(panel->Accepting());
    }

    Game::BargainPanel* panel = nullptr;
    Game::BargainController* sale = nullptr;
};

TEST_F(SaleTest, CustomersOfferFromTheirRangeAndTheLastOneCanBeMultipliedByAVideo)
{
    EXPECT_FALSE(panel->Accepting()) << "no offer yet";
    panel->AcceptButton();
    EXPECT_TRUE(BusLines("OnAcceptOffer").empty());

    Raise(EventTypes::OnFinishConstrucktion);
    NextOffer();
    EXPECT_EQ(sale->OfferPrice(), 100);
    EXPECT_EQ(panel->priceT->GetText(), "Offer : 100$");
    panel->NextCustomerButton();
    EXPECT_FALSE(panel->Accepting());
    NextOffer();
    EXPECT_EQ(sale->OfferPrice(), 100);
    EXPECT_FALSE(panel->AdButtonShown());
    // The third customer of three is the last one, so the price comes from the other range, the
    // video button appears and the next button goes.
    panel->NextCustomerButton();
    NextOffer();
    EXPECT_EQ(sale->OfferPrice(), 250);
    EXPECT_TRUE(panel->AdButtonShown());
    EXPECT_FALSE(panel->nextBtn->ActiveSelf());

    float before = Balance();
    // The video multiplies the offer by five: 250 becomes 1250.
    panel->AdButton();
    RunFrames(2);
    EXPECT_EQ(panel->priceT->GetText(), "Offer : 1250$");
    EXPECT_FALSE(panel->Accepting()) << "the multiplied offer is taken without another press";
    // Two checks around the acceptDelay of 1 second: nothing is paid just before it and everything
    // just after.
    RunSeconds(0.9);
    EXPECT_FLOAT_EQ(Balance(), before);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(Balance() - before, 1250.0f) << "paid at once, after the handshake";
    EXPECT_TRUE(sale->Sold());
    EXPECT_EQ(BusLines("LevelSuccess").size(), 1u);
    EXPECT_FALSE(engine::Prefs().HasKey(Game::ConstructionManager::CurrentFloorKey));
    EXPECT_EQ(SavedInt(Game::BargainController::FirstLevelCompletedKey), 1);
}

TEST_F(SaleTest, AFailedVideoLeavesTheOfferOpenAndAcceptingKeepsAnEarlierFlag)
{
    // A value other than 1, so overwriting the flag would be noticed.
    engine::Prefs().SetInt(Game::BargainController::FirstLevelCompletedKey, 7);
    // With a count of one the first customer is also the last and offers 250.
    sale->nextCustomerCount = 1;
    Raise(EventTypes::OnFinishConstrucktion);
    NextOffer();
    ads->QueueOutcome(KV::ScriptedAdsProvider::Outcome::Cancel);
    panel->AdButton();
    EXPECT_FALSE(panel->Accepting());
    RunFrames(2);
    EXPECT_TRUE(panel->Accepting()) << "usable again after a cancelled video";
    float before = Balance();
    panel->AcceptButton();
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(Balance() - before, 250.0f);
    EXPECT_EQ(SavedInt(Game::BargainController::FirstLevelCompletedKey), 7);
}

} // namespace
} // namespace gametest
