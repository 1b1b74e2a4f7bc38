/*
 * Drives the ads manager through a scripted provider in place of a real ad SDK. A request shows a
 * placement, raises an open event on the bus and freezes the game by setting the time scale to 0.
 * The outcome normally arrives as frames run and unfreezes the game; a rewarded request's action
 * is held until then and runs only on success.
 */
#include <gtest/gtest.h>

#include "framework/ads/PelloraAdsManager.h"
#include "framework/boot/TimeManager.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/support/ScriptedAdsProvider.h"

using namespace KV;

namespace {

class AdsGlueTest : public frameworktest::FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        provider = std::make_shared<ScriptedAdsProvider>();
        // Set before the component is added, so that the manager works with this provider from its
        // start.
        PelloraAdsManager::UseProvider(provider);
        Hub(ControllerType::None, [this](MainManager& hub) {
            hub.pelloraAdsManager = &Engine().GetScenes().CreateObject("Ads").AddComponent<PelloraAdsManager>();
        });
        ads = &MainManager::Instance().PelloraAdsManager();
    }
    void TearDown() override
    {
        // The provider is set through a static call, so it has to be taken out again before the
        // next test.
        PelloraAdsManager::UseProvider(nullptr);
        FrameworkFixture::TearDown();
    }

    std::shared_ptr<ScriptedAdsProvider> provider;
    PelloraAdsManager* ads = nullptr;
    int paid = 0;
    PelloraAdsManager::RewardAction Pay(int amount)
    {
        // Adding to a sum, not setting a flag, lets a test notice a reward that was paid twice.
        return [this, amount] { paid += amount; };
    }
};

TEST_F(AdsGlueTest, RequestsUsePrefixedPlacementsAndFreezeTheGameUntilTheOutcome)
{
    EXPECT_TRUE(provider->Started());
    ads->GetRewarded(Pay(1), "INC_Speed");
    ads->GetInterstitial("Stage 0 / Level 0 House01StepComplete_NoThanks");
    EXPECT_EQ(provider->Shown(),
        (std::vector<std::string> { "RV_INC_Speed", "I_Stage 0 / Level 0 House01StepComplete_NoThanks" }));
    EXPECT_EQ(provider->ReadinessAsked().front(), "RV_INC_Speed");
    EXPECT_EQ(engine::Time().TimeScale(), 0.0f);
    EXPECT_EQ(BusEvents(), (std::vector<std::string> { "RewardedOpen", "InterstitialOpen" }));
    RunFrames(2);
    EXPECT_EQ(engine::Time().TimeScale(), 1.0f);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsGlueTest, TheRewardRunsWhileFrozenAndIsPaidOnceForItsOwnRequestOnly)
{
    float scaleAtReward = -1.0f;
    ads->GetRewarded([&] { scaleAtReward = engine::Time().TimeScale(); }, "Step");
    RunFrames(2);
    // A value of -1 would mean the reward never ran, and 1 that the game was unfrozen too early.
    EXPECT_EQ(scaleAtReward, 0.0f);

    // A success without a request of its own (an ad the SDK showed by itself) pays nothing.
    ads->GetRewarded(Pay(10), "Step");
    RunFrames(2);
    EXPECT_EQ(paid, 10);
    // Frozen by hand, so the last check proves that a stray success still restores the time scale
    // even though it pays nothing.
    TimeManager::SetTime(0.0f);
    provider->VideoSuccessEvent.Raise();
    EXPECT_EQ(paid, 10);
    EXPECT_EQ(engine::Time().TimeScale(), 1.0f);
}

TEST_F(AdsGlueTest, FailedOrCancelledVideosPayNothingEvenOnALaterSuccess)
{
    for (auto outcome : { ScriptedAdsProvider::Outcome::Fail, ScriptedAdsProvider::Outcome::Cancel }) {
        provider->QueueOutcome(outcome);
        int noReward = 0;
        ads->GetRewarded(Pay(5), "Bargain", [&] { ++noReward; });
        RunFrames(2);
        EXPECT_EQ(noReward, 1);
        EXPECT_EQ(engine::Time().TimeScale(), 1.0f);
        // The action of the failed request must be gone by now, or this success would pay 5.
        provider->VideoSuccessEvent.Raise();
        EXPECT_EQ(paid, 0);
    }
}

TEST_F(AdsGlueTest, AnOutcomeInsideTheShowCallLeavesTheGameRunning)
{
    provider->SetImmediate(true);
    // The outcome comes before GetRewarded returns. Freezing after the provider's show call would
    // therefore leave the time scale stuck at 0.
    ads->GetRewarded(Pay(3), "Step");
    EXPECT_EQ(paid, 3);
    EXPECT_EQ(engine::Time().TimeScale(), 1.0f);
    ads->GetInterstitial("Step");
    EXPECT_EQ(engine::Time().TimeScale(), 1.0f);
}

TEST_F(AdsGlueTest, NothingReadyChangesNothing)
{
    provider->SetRewardedReady(false);
    provider->SetInterstitialReady(false);
    ads->GetRewarded(Pay(1), "Step");
    ads->GetInterstitial("Step");
    EXPECT_TRUE(provider->Shown().empty());
    EXPECT_TRUE(BusEvents().empty());
    // Without an ad no outcome will ever come to unfreeze the game, so it must not be frozen in
    // the first place.
    EXPECT_EQ(engine::Time().TimeScale(), 1.0f);
    EXPECT_FALSE(ads->HasPendingReward());
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Info, "No rv ads to show!"));
}

} // namespace
