/*
 * Checks the reward panel shown after a step: how much it pays, what a failed video does, and when
 * interstitials appear. Build sets up the panel with a reward of 40 and the two pacing counts.
 * Tests raise step starts to advance the counter, call Show to end a step, and then press a
 * button. The scripted ads provider lists the placements shown, which tells whether an
 * interstitial ran.
 */
#include <gtest/gtest.h>

#include "game/construction/FloorStepData.h"
#include "game/rewards/StepCompletePanel.h"
#include "tests/game/LevelEndFixture.h"

namespace gametest {
namespace {

using KV::Managers::Events::StepDataArgs;

class StepRewardTest : public LevelEndFixture {
protected:
    void SetUp() override
    {
        LevelEndFixture::SetUp();
        Build();
    }

    // Kept apart from SetUp because a restart needs it again: the panel and assets are made anew
    // and the pointers below replaced.
    void Build()
    {
        first = &static_cast<KV::IntVariable&>(
            Engine().GetAssets().Add("firstInterstitialCount", std::make_unique<KV::IntVariable>()));
        repeat = &static_cast<KV::IntVariable&>(
            Engine().GetAssets().Add("repeatInterstitialCount", std::make_unique<KV::IntVariable>()));
        first->value = 3;
        repeat->value = 2;
        panel = &Panel<Game::StepCompletePanel>("StepComplete");
        panel->firstInterstitialCount = first;
        panel->repeatInterstitialCount = repeat;
        engine::Object& label = Engine().GetScenes().CreateObject("Bonus");
        panel->bonusMultiplyText = &label.AddComponent<engine::Text>();
        UI().stepCompletePanel = panel;
        panel->Initialize();
        panel->SetReward(40);
    }

    void StartSteps(int count)
    {
        for (int i = 0; i < count; ++i)
            Raise(EventTypes::OnStepStart);
    }

    void Show(bool showInterstitial = true)
    {
        // The arguments live on the stack, so they are valid only while this call runs.
        StepDataArgs step(1, nullptr, "Walls", showInterstitial);
        Raise(EventTypes::OnStepEndedCompletely, &step);
        RunSeconds(0.5);
    }

    int Interstitials() const
    {
        int count = 0;
        // The prefix separates interstitials from the rewarded videos in the same list.
        for (const std::string& shown : ads->Shown())
            count += shown.starts_with("I_") ? 1 : 0;
        return count;
    }

    Game::StepCompletePanel* panel = nullptr;
    KV::IntVariable* first = nullptr;
    KV::IntVariable* repeat = nullptr;
};

TEST_F(StepRewardTest, AVideoPaysTheRewardFiveTimesAndDecliningPaysItPlain)
{
    EXPECT_EQ(panel->bonusMultiplyText->GetText(), "5x");
    float start = Balance();
    Show();
    panel->WatchAd();
    RunFrames(2);
    // 40 times 5 is 200; declining later adds a plain 40, which makes 240.
    EXPECT_FLOAT_EQ(Balance() - start, 200.0f);
    // The placement asked about is the one shown.
    EXPECT_EQ(ads->ReadinessAsked().back(), ads->Shown().back());
    EXPECT_TRUE(ads->Shown().back().ends_with("StepComplete_X5Reward"));

    Show();
    panel->NoThanks();
    // The second press falls on an offer already taken and must neither pay nor raise the event
    // again.
    panel->NoThanks();
    EXPECT_FLOAT_EQ(Balance() - start, 240.0f) << "one reward per showing";
    EXPECT_EQ(BusLines("OnTakeStepReward").size(), 2u);
}

TEST_F(StepRewardTest, AFailedVideoLeavesTheOfferAndNoVideoShowsTheWarning)
{
    engine::Object& warning = Engine().GetScenes().CreateObject("NoAds");
    panel->noAdsWarning = &warning.GetTransform();
    Show();
    ads->QueueOutcome(KV::ScriptedAdsProvider::Outcome::Cancel);
    panel->WatchAd();
    RunFrames(2);
    EXPECT_TRUE(panel->Shown());
    ads->SetRewardedReady(false);
    panel->WatchAd();
    EXPECT_TRUE(warning.ActiveSelf());
    // The wait is built from the panel's own warningLifeTime, with time added for showing and
    // hiding.
    RunSeconds(0.3 + panel->warningLifeTime + 0.6);
    EXPECT_FALSE(warning.ActiveSelf());
    float before = Balance();
    panel->NoThanks();
    EXPECT_FLOAT_EQ(Balance() - before, 40.0f);
}

TEST_F(StepRewardTest, InterstitialsArePacedByTheFirstAndThenTheRepeatCountAcrossARestart)
{
    // Two starts are below the first count of 3, so nothing is shown; one more start reaches it.
    StartSteps(2);
    Show();
    panel->NoThanks();
    EXPECT_EQ(Interstitials(), 0);
    StartSteps(1);
    Show();
    panel->NoThanks();
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_EQ(SavedInt(Game::StepCompletePanel::FirstInterstitialShowedKey), 1);
    RunFrames(2);

    RestartGame();
    EXPECT_EQ(SavedInt(Game::StepCompletePanel::FirstInterstitialShowedKey), 1);
    Build();
    // Two starts reach the repeat count of 2, but this step allows no interstitial. The counter is
    // kept, so the next step that allows one shows it at once and sets the counter to 0.
    StartSteps(2);
    Show(false);
    panel->NoThanks();
    EXPECT_EQ(Interstitials(), 1) << "a step that shows none keeps counting";
    Show();
    panel->NoThanks();
    EXPECT_EQ(Interstitials(), 2) << "the repeat count applies once the first was shown";
    EXPECT_EQ(panel->StepCounter(), 0);
}

TEST_F(StepRewardTest, AVideoForAnythingRestartsTheCount)
{
    StartSteps(5);
    // The static reset goes through the running level. There is none here, so the counter stays at
    // 5 until the panel is called directly.
    KV::IInterstitialPacing::ResetRunning();
    EXPECT_EQ(panel->StepCounter(), 5) << "no level is running without its game manager";
    panel->ResetInterstitialCounter();
    EXPECT_EQ(panel->StepCounter(), 0);
    StartSteps(4);
    Show();
    // Watching a rewarded video clears the count, although 4 starts had passed.
    panel->WatchAd();
    EXPECT_EQ(panel->StepCounter(), 0);
}

} // namespace
} // namespace gametest
