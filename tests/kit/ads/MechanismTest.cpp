/*
 * Plays interstitial and rewarded shows through the static LMSDK calls and checks which ad
 * appears, which events fire and when loads are repeated. The fakes stand at both ends: scripts on
 * the mediation and attribution fakes decide what gets filled or answered, and remote entries set
 * how house ads mix in. A test sets its scripts and entries before starting the kit, subscribes,
 * shows an ad, and then steps frames by hand, because several results arrive a frame or more after
 * the call that caused them. House ads report nothing by themselves, so the tests raise Shown and
 * Hidden on them.
 */
#include "tests/kit/ads/HouseAdsFixture.h"

#include "kit/ads/attribution/AppsFlyerProvider.h"
#include "kit/ads/mechanisms/InterstitialMechanism.h"
#include "kit/ads/mechanisms/RewardedMechanism.h"
#include "kit/ads/mediation/IronSourceProvider.h"
#include "kit/core/threads/ThreadUtility.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace {

using namespace ads_test;
using Pellora::LM::LMSDK;

class MechanismTest : public HouseAdsFixture {
protected:
    // Shows `count` ads one after the other, closing each: "M" for a mediation ad, "H" for a
    // house ad, "-" when nothing came on screen.
    std::string Serve(bool rewarded, int count)
    {
        std::string served;
        for (int i = 0; i < count; ++i) {
            // Settling before the show gives a load that is still under way the chance to finish;
            // settling after it lets the ad come on screen before the result is read.
            Settle();
            if (rewarded)
                LMSDK::ShowRewarded("RV_1StepComplete_X5Reward");
            else
                LMSDK::ShowInterstitial("IS_step");
            Settle();
            if (auto ad = houseAds.OnScreen()) {
                served += 'H';
                // A test house ad only counts its calls, so the loop has to play both events
                // itself. Without Hidden the show would still be open when the next one is asked
                // for.
                ad->Shown.Raise();
                ad->Hidden.Raise();
            } else if (sdkFakes.mediation->IsShowing()) {
                served += 'M';
                sdkFakes.mediation->Close();
            } else {
                served += '-';
            }
            // A rewarded ad closed without a grant is reported one second after the close, so 1.5
            // seconds puts such a late report inside its own round.
            RunSeconds(1.5);
        }
        return served;
    }
};

// One row of remote settings and the string they should produce. The interval and the cap stay
// text because remote values arrive as text, which also lets a row hold something that is no
// number.
struct SequenceCase {
    const char* name;
    bool rewarded;
    const char* interval;
    const char* cap;
    const char* expected;
};

class SequenceTest : public MechanismTest, public ::testing::WithParamInterface<SequenceCase> { };

TEST_P(SequenceTest, HouseAdsInterleaveByIntervalAndCap)
{
    const auto& c = GetParam();
    std::string prefix = c.rewarded ? "VexoRewarded" : "VexoInterstitial";
    StartWithRemote({ { prefix + "Interval", c.interval }, { prefix + "MaxNumber", c.cap } });
    // The length of the expected string decides how many ads are shown, so "HHMMM" makes five
    // shows and a longer pattern needs no other change.
    EXPECT_EQ(Serve(c.rewarded, static_cast<int>(std::string(c.expected).size())), c.expected);
}

// An interval of 3 makes the third and sixth shows house ads. The cap limits house ads over the
// whole run: interval 2 with cap 1 gives "MHMMMM", where the fourth and sixth shows fall back to
// mediation. A cap of -1 sets no limit, an interval of -1 turns the interleaving off, and text
// that does not parse gives the same result as off.
INSTANTIATE_TEST_SUITE_P(Intervals, SequenceTest,
    ::testing::Values(SequenceCase { "interstitialEveryThird", false, "3", "-1", "MMHMMH" },
        SequenceCase { "interstitialCappedAtOne", false, "2", "1", "MHMMMM" },
        SequenceCase { "interstitialHouseOff", false, "-1", "-1", "MMMMMM" },
        SequenceCase { "interstitialEveryShowCapped", false, "1", "2", "HHMMM" },
        SequenceCase { "interstitialUnparsable", false, "three", "x", "MMMMM" },
        SequenceCase { "rewardedEveryThird", true, "3", "-1", "MMHMMH" },
        SequenceCase { "rewardedCappedAtOne", true, "2", "1", "MHMMMM" },
        SequenceCase { "rewardedHouseOff", true, "-1", "-1", "MMMMMM" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MechanismTest, NothingReadyFailsAtTheEndOfTheFrameNeverInsideTheShowCall)
{
    // The no-fill script is in place before the start, so a load made during the start already
    // finds nothing.
    sdkFakes.mediation->script.interstitialFills = false;
    sdkFakes.mediation->script.rewardedFills = false;
    StartWithRemote({ { "VexoInterstitialInterval", "-1" }, { "VexoRewardedInterval", "-1" } });
    int interstitialFails = 0;
    int videoFails = 0;
    LMSDK::InterstitialFailEvent.Add(base::Delegate<void()>::From([&] { ++interstitialFails; }));
    LMSDK::VideoFailEvent.Add(base::Delegate<void()>::From([&] { ++videoFails; }));

    LMSDK::ShowInterstitial("IS_step");
    LMSDK::ShowRewarded("RV_step");
    // The counts are read before a frame runs, which proves that a caller does not get its failure
    // event while still inside the show call. One frame later both events have arrived, once each.
    EXPECT_EQ(interstitialFails, 0);
    EXPECT_EQ(videoFails, 0);
    RunFrames(1);
    EXPECT_EQ(interstitialFails, 1);
    EXPECT_EQ(videoFails, 1);
}

TEST_F(MechanismTest, HouseAdsAreTheFallbackOnlyOnceThePossibleFirstSwitchAllows)
{
    // With no mediation fill and an interval of 0, readiness is false and no house ad has been
    // made yet, but a show still brings one up. Readiness and serving are therefore separate
    // decisions.
    sdkFakes.mediation->script.interstitialFills = false;
    StartWithRemote({ { "VexoInterstitialInterval", "0" } });
    EXPECT_FALSE(LMSDK::IsInterstitialReady("IS_step"));
    EXPECT_TRUE(houseAds.made.empty());
    // The fallback serves even before readiness counts house ads.
    EXPECT_EQ(Serve(false, 1), "H");

    fakes.remoteConfig->SetEntries(
        { { "CORE_CONFIG_DIFF", "" }, { "VexoInterstitialInterval", "0" }, { "CpInterstitialPossibleFirst", "TRUE" } });
    // Fetching again applies the new entries to the running SDK. Readiness turns true straight
    // after the call, with no restart and no frame in between.
    Tavelund::Core::GetService<Tavelund::Firebase::IFirebaseRemoteConfigService>()->FetchRemoteConfig();
    EXPECT_TRUE(LMSDK::IsInterstitialReady("IS_step"));
}

TEST_F(MechanismTest, HouseAdEventsFromAnotherThreadAreHandledOnTheMainThread)
{
    StartWithRemote({ { "VexoInterstitialInterval", "1" } });
    int displays = 0;
    int closes = 0;
    LMSDK::InterstitialDisplayEvent.Add(base::Delegate<void()>::From([&] { ++displays; }));
    LMSDK::InterstitialCloseEvent.Add(base::Delegate<void()>::From([&] { ++closes; }));
    LMSDK::ShowInterstitial("IS_step");
    auto ad = houseAds.OnScreen();
    ASSERT_TRUE(ad);

    // The join matters: the event has certainly been raised before the count is read, so a count
    // of zero means that the handling was queued for the main thread and not that the other thread
    // was late.
    std::thread([ad] { ad->Shown.Raise(); }).join();
    EXPECT_EQ(displays, 0);
    Tavelund::Utility::ThreadUtility::InvokeAwaitingCallbacks();
    EXPECT_EQ(displays, 1);

    std::thread([ad] { ad->Hidden.Raise(); }).join();
    Tavelund::Utility::ThreadUtility::InvokeAwaitingCallbacks();
    // Closing takes two steps. The queued callback runs first, and the close event and the
    // destruction of the ad follow with the next frame, so the count is still zero here.
    EXPECT_EQ(closes, 0);
    RunFrames(1);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(ad->destroyed);
}

TEST_F(MechanismTest, RewardedHouseAdReportsGrantAsSuccessOtherwiseCancelAndTakesTheNextAtOnce)
{
    StartWithRemote({ { "VexoRewardedInterval", "1" } });
    int successes = 0;
    int cancels = 0;
    LMSDK::VideoSuccessEvent.Add(base::Delegate<void()>::From([&] { ++successes; }));
    LMSDK::VideoCancelEvent.Add(base::Delegate<void()>::From([&] { ++cancels; }));
    // Shown is not raised in this test, so the outcome hangs on Hidden and the grant alone. The
    // second round shows an ad without settling first, which works because the first round has
    // already fetched its successor.
    for (bool grant : { true, false }) {
        LMSDK::ShowRewarded("RV_step");
        auto ad = houseAds.OnScreen();
        ASSERT_TRUE(ad);
        ad->grant = grant;
        ad->Hidden.Raise();
        // Counted after Hidden but before the frame, so the one extra ad must be made in the same
        // frame that destroys the old one.
        size_t before = houseAds.made.size();
        RunFrames(1);
        EXPECT_TRUE(ad->destroyed);
        EXPECT_EQ(houseAds.made.size(), before + 1);
    }
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(cancels, 1);
}

TEST_F(MechanismTest, MechanismsBindToRemoteValuesOnceTheKitHasStarted)
{
    // The SDK starts before the kit here, so the configuration file is written by hand first. The
    // interval reads 0 until the kit is up, then takes the remote 4, which shows that the
    // mechanisms pick up remote values after their own creation.
    fakes.remoteConfig->SetEntries(
        { { "CORE_CONFIG_DIFF", "" }, { "VexoInterstitialInterval", "4" }, { "VexoRewardedMaxNumber", "2" } });
    auto file = content.Path() / "content" / "Resources" / "Core" / "config.json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << DefaultConfig;
    LMSDK::StartLMSDK();
    ASSERT_NE(Sdk(), nullptr);
    EXPECT_EQ(Sdk()->Interstitials()->CpInterval(), 0);
    kit_test::TestConsentService::InitialStatuses() = GrantedAll();
    ASSERT_EQ(StartKit(DefaultConfig, std::vector<std::string>(std::begin(Modules), std::end(Modules))), true);
    EXPECT_EQ(Sdk()->Interstitials()->CpInterval(), 4);
    EXPECT_EQ(Sdk()->Rewarded()->CpMaxNumber(), 2);
}

TEST_F(MechanismTest, InterstitialLoadsAreGuardedForFiveSecondsAndRetriedWithAGrowingDelay)
{
    // Three failed loads give three waits, each about 1.41 times the one before: 1.41, 2.0 and
    // 2.83 seconds, the powers 0.5, 1 and 1.5 of two. The fourth load fills and puts the attempt
    // counter back to zero.
    sdkFakes.mediation->script.failNextLoads = 3;
    std::vector<double> loads;
    Start();
    ASSERT_TRUE(RunUntilAdsStart());
    auto* provider = dynamic_cast<Pellora::LM::IronSourceProvider*>(Sdk()->AdsProvider());
    ASSERT_NE(provider, nullptr);
    provider->GetInterstitialRequestEvent.Add(
        base::Delegate<void()>::From([&] { loads.push_back(Engine().GetClock().RealTime()); }));
    // With the time scale at zero, only timers that count real time move on, so the retries must
    // not depend on game time.
    Engine().GetClock().SetTimeScale(0.0f);
    RunSeconds(12);
    ASSERT_GE(loads.size(), 4u);
    EXPECT_NEAR(loads[1] - loads[0], 1.41, 0.05);
    EXPECT_NEAR(loads[2] - loads[1], 2.0, 0.05);
    EXPECT_NEAR(loads[3] - loads[2], 2.83, 0.05);
    EXPECT_EQ(provider->RetryInterstitialAttempt(), 0.0f);

    // While a load is under way a second one is dropped; after five seconds it goes through.
    sdkFakes.mediation->script.fillDelay = 30;
    sdkFakes.mediation->script.interstitialFills = true;
    loads.clear();
    provider->LoadInterstitial();
    RunSeconds(2);
    provider->LoadInterstitial();
    EXPECT_EQ(loads.size(), 1u);
    RunSeconds(4);
    provider->LoadInterstitial();
    EXPECT_EQ(loads.size(), 2u);
}

TEST_F(MechanismTest, RewardedCloseWithoutGrantCancelsOneSecondLaterAndCounts)
{
    sdkFakes.mediation->script.grants = false;
    Start();
    ASSERT_TRUE(RunUntilAdsStart());
    Settle();
    std::optional<double> cancelledAt;
    LMSDK::VideoCancelEvent.Add(base::Delegate<void()>::From([&] { cancelledAt = Engine().GetClock().RealTime(); }));
    ASSERT_TRUE(LMSDK::IsRewardedReady("RV_step", false));
    LMSDK::ShowRewarded("RV_step");
    Settle(2);
    ASSERT_TRUE(sdkFakes.mediation->IsShowing());
    Engine().GetClock().SetTimeScale(0.0f);
    sdkFakes.mediation->Close();
    RunFrames(1);
    // Read one frame after the close, so the measured second is short by that frame, which the
    // tolerance of 0.05 covers.
    double closedAt = Engine().GetClock().RealTime();
    RunSeconds(2);
    ASSERT_TRUE(cancelledAt);
    EXPECT_NEAR(*cancelledAt - closedAt, 1.0, 0.05);
    // A cancelled video still counts as shown, so both saved counters stand at one.
    EXPECT_EQ(Engine().GetPreferences().GetInt("lmsdk_canceled_video"), 1);
    EXPECT_EQ(Engine().GetPreferences().GetInt("lmsdk_showed_video"), 1);
    auto events = fakes.analytics->LoggedEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "ad_video"), events.end());
    // Fills: the first video, the cancel, the next video after the close.
    EXPECT_EQ(std::count(events.begin(), events.end(), "ad_fill"), 3);
}

// A script for the attribution fake and what it should leave behind. An empty adNetwork means that
// the property was not set at all, and an empty adSource that the key is missing from the
// preferences.
struct ConversionCase {
    const char* name;
    sdk::ConversionOutcome outcome;
    std::optional<double> lateSuccess;
    std::optional<std::string> adNetwork; // last "ad_network" user property
    std::optional<std::string> adSource; // saved "LMSDK_ad_source"
    int events;
};

class ConversionTest : public AdsFixture, public ::testing::WithParamInterface<ConversionCase> { };

TEST_P(ConversionTest, OutcomeSetsUserPropertiesAndTheSavedAdSource)
{
    const auto& c = GetParam();
    sdkFakes.attribution->script.outcome = c.outcome;
    sdkFakes.attribution->script.lateSuccessAfter = c.lateSuccess;
    Start();
    int events = 0;
    Sdk()->Attribution()->ReceivedConversionData.Add(base::Delegate<void()>::From([&] { ++events; }));
    // Fourteen seconds reach past both the timeout on silence and the late answer at 12.
    RunSeconds(14);
    std::optional<std::string> adNetwork;
    std::optional<std::string> campaign;
    // Later calls overwrite earlier ones, so the last value counts. In the lateSuccess row the
    // network from the late data replaces the one set by the timeout.
    for (const auto& call : fakes.analytics->calls.Of("setUserProperty")) {
        auto name = call.args.at(0).As<std::string>();
        if (name == "ad_network") adNetwork = call.args.at(1).As<std::string>();
        if (name == "campaign") campaign = call.args.at(1).As<std::string>();
    }
    EXPECT_EQ(adNetwork, c.adNetwork);
    auto& prefs = Engine().GetPreferences();
    EXPECT_EQ(
        prefs.HasKey("LMSDK_ad_source") ? std::optional(prefs.GetString("LMSDK_ad_source")) : std::nullopt, c.adSource);
    EXPECT_EQ(events, c.events);
    // Holds for all the rows, failure and silence included: it says that the wait for attribution
    // is over, not that usable data came.
    EXPECT_TRUE(LMSDK::HasConversionData());
    if (c.outcome == sdk::ConversionOutcome::NonOrganic) {
        EXPECT_EQ(campaign, "spring_campaign");
    }
}

// Only real attribution data is saved as the ad source. Failure and silence set the network to
// "unknown" and save nothing, and malformed data sets neither but still raises the event. The
// lateSuccess row expects two events, one for the timeout and one for the data at 12 seconds.
INSTANTIATE_TEST_SUITE_P(Outcomes, ConversionTest,
    ::testing::Values(ConversionCase { "organic", sdk::ConversionOutcome::Organic, {}, "organic", "organic", 1 },
        ConversionCase { "nonOrganic", sdk::ConversionOutcome::NonOrganic, {}, "demo_network", "demo_network", 1 },
        ConversionCase { "malformed", sdk::ConversionOutcome::Malformed, {}, {}, {}, 1 },
        ConversionCase { "failure", sdk::ConversionOutcome::Failure, {}, "unknown", {}, 1 },
        ConversionCase { "silenceTimesOut", sdk::ConversionOutcome::Silence, {}, "unknown", {}, 1 },
        ConversionCase { "lateSuccess", sdk::ConversionOutcome::Silence, 12.0, "demo_network", "demo_network", 2 }),
    [](const auto& info) { return std::string(info.param.name); });

// Attribution holds back until it has an id, yet the ads must not wait for it without end. After 3
// seconds neither has started; within the next 10 the ads start while the id is still missing.
TEST_F(MechanismTest, CustomUserIdModeWithoutAnIdStillReleasesTheConversionWait)
{
    Start({ { "USE_CUSTOM_USER_ID", "true" }, { "wait_for_deeplink", "TRUE" } });
    RunSeconds(3);
    EXPECT_FALSE(sdkFakes.attribution->IsStarted());
    EXPECT_FALSE(LMSDK::InitializationComplete());
    EXPECT_TRUE(RunUntilAdsStart(10));

    // An id given later starts attribution, masked in the log.
    LMSDK::SetCustomUserId("player-123456789");
    EXPECT_TRUE(sdkFakes.attribution->IsStarted());
    // Masking keeps the first four characters and puts four asterisks in place of the rest,
    // whatever its length.
    EXPECT_EQ(sdkFakes.attribution->calls.Of("setCustomerUserId").back().args[0], "play****");
}

} // namespace
