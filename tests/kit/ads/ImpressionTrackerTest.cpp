/*
 * Exercises the impression tracker from the recorded revenue to the delivered record, against a
 * collector on the loopback server and the SDK fakes. Each tracked impression adds to a saved
 * lifetime revenue, which raises milestone events in three channels, and joins a saved queue that
 * is uploaded one record at a time. Most tests start the kit without the ads SDK and create the
 * tracker themselves; the last two run the whole SDK. Preferences and remote values have to be set
 * before the tracker is made, because it reads its starting state in Initialize.
 */
#include "tests/kit/ads/AdsFixture.h"

#include "app/servers/SampleImpressionCollector.h"
#include "kit/ads/impressions/AdImpressionTracker.h"
#include "kit/ads/mediation/IronSourceProvider.h"
#include "kit/core/services/IFirebaseRemoteConfigService.h"
#include "kit/core/threads/ThreadUtility.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace ads_test;
using Pellora::LM::AdImpressionTracker;

class ImpressionTrackerTest : public AdsFixture {
protected:
    void SetUp() override
    {
        AdsFixture::SetUp();
        // Must follow the base set-up, which resets the endpoints.
        Pellora::LM::AdsEndpoints::SetImpressionServer(collector.BaseAddress());
        AdImpressionTracker::SetUnixClock([this] { return unixNow; });
    }
    void TearDown() override
    {
        // The clock holds a pointer to this fixture, so it is taken out before the fixture goes
        // away.
        AdImpressionTracker::SetUnixClock({});
        AdsFixture::TearDown();
    }

    // Starts the kit like Start does but leaves the ads SDK out, so the only tracker is the one a
    // test makes. The remote values are fetched here for the same reason, and Settle lets the
    // answer in.
    void StartKitWith(
        std::map<std::string, std::string> remote, std::map<ConsentType, ConsentStatus> consent = GrantedAll())
    {
        remote["CORE_CONFIG_DIFF"] = "";
        fakes.remoteConfig->SetEntries(std::move(remote));
        kit_test::TestConsentService::InitialStatuses() = std::move(consent);
        ASSERT_EQ(StartKit(DefaultConfig, std::vector<std::string>(std::begin(Modules), std::end(Modules))), true);
        Tavelund::Core::GetService<Tavelund::Firebase::IFirebaseRemoteConfigService>()->FetchRemoteConfig();
        Settle();
    }

    // Initialize picks up the saved queue and revenue. A test that needs either must write the
    // preferences first.
    AdImpressionTracker& MakeTracker()
    {
        auto& tracker = Engine().GetScenes().CreateObject("AdImpressionTracker").AddComponent<AdImpressionTracker>();
        tracker.Initialize();
        return tracker;
    }

    // The revenue inside the record is fixed and only travels to the server. The milestones follow
    // the amount passed separately to TrackImpression.
    static Pellora::LM::AdsDictionary Record(const std::string& auctionId)
    {
        return { { "auctionId", auctionId }, { "adUnit", "interstitial" }, { "revenue", 0.01 } };
    }

    // Frames with a short pause each, so answers from the loopback server keep up with the
    // virtual clock; at most about ten seconds of wall time.
    bool RunWhileWaiting(const std::function<bool()>& done)
    {
        for (int frame = 0; frame < 10000; ++frame) {
            if (done()) return true;
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        // One more look, since the last frame may have brought the result.
        return done();
    }
    // Counts distinct records, so a repeated delivery of the same one doesn't end the wait early.
    bool RunUntilDelivered(size_t count)
    {
        return RunWhileWaiting([&] { return collector.DistinctCount() >= count; });
    }

    std::vector<std::string> AnalyticsEvents() const { return fakes.analytics->LoggedEvents(); }
    std::vector<std::string> AttributionEvents() const
    {
        std::vector<std::string> names;
        // The first argument of each recorded call is the event name.
        for (const auto& call : sdkFakes.attribution->calls.Of("sendEvent"))
            names.push_back(call.args[0]);
        return names;
    }

    app::SampleImpressionCollector collector;
    // Stands still unless a test moves it, which makes event times exact.
    int64_t unixNow = 1767000000;
};

TEST_F(ImpressionTrackerTest, RevenueSequencesRaiseEachMilestoneOnceInEveryChannel)
{
    // The two switches are written in different case, and both channels report.
    StartKitWith({ { "AF_TRACKING_IMPRESSION", "true" }, { "FB_TRACKING_IMPRESSION", "TRUE" } });
    auto& tracker = MakeTracker();
    // The total goes from 0.1 to 0.25. Reaching a milestone exactly is enough, so 0.1 raises the
    // first event and 0.25 the second. The attribution channel has nothing to send yet, as its
    // first milestone here is 0.3.
    tracker.TrackImpression(Record("a"), "IronSource", 0.1);
    tracker.TrackImpression(Record("b"), "IronSource", 0.15);
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string> { "ad_revenue_over_0_1", "ad_revenue_over_0_2" }));
    EXPECT_TRUE(AttributionEvents().empty());
    EXPECT_EQ(Engine().GetPreferences().GetString("LM_LIFETIME_REVENUE"), "0.25");

    // The total becomes 2.5, and one impression raises each milestone it passes, in rising order.
    // The channels keep separate lists: attribution has a step at 0.7 that analytics lacks.
    tracker.TrackImpression(Record("c"), "IronSource", 2.25);
    EXPECT_EQ(AnalyticsEvents(),
        (std::vector<std::string> { "ad_revenue_over_0_1", "ad_revenue_over_0_2", "ad_revenue_over_0_3",
            "ad_revenue_over_0_4", "ad_revenue_over_0_5", "ad_revenue_over_1", "ad_revenue_over_2" }));
    EXPECT_EQ(AttributionEvents(),
        (std::vector<std::string> { "ad_revenue_over_0_3", "ad_revenue_over_0_4", "ad_revenue_over_0_5",
            "ad_revenue_over_0_7", "ad_revenue_over_1", "ad_revenue_over_2" }));
    auto social = sdkFakes.social->LoggedEvents();
    ASSERT_EQ(social.size(), 13u);
    EXPECT_EQ(social.front(), "ad_revenue_0_10_usd");
    // Ten smaller milestones come before this one, so the social list is much finer than the other
    // two.
    EXPECT_EQ(social[10], "ad_revenue_1_50_usd");
    EXPECT_EQ(social.back(), "ad_revenue_2_50_usd");
    EXPECT_EQ(sdkFakes.social->calls.Count("LogPurchase"), 10u);
}

TEST_F(ImpressionTrackerTest, SavedRevenueSetsTheStartingFloorsAndLateRemoteValuesCatchUp)
{
    // A saved total equal to the first milestone counts as having passed it, so the floor starts
    // at 1 and the 0.1 event is not raised again.
    Engine().GetPreferences().SetString("LM_LIFETIME_REVENUE", "0.1");
    // Holds the remote answer back, so the tracker begins without loaded remote values.
    fakes.remoteConfig->responder.SetMode(android::AnswerMode::Later);
    StartKitWith({});
    auto& tracker = MakeTracker();
    EXPECT_EQ(tracker.ActualFloor(), 1);
    tracker.TrackImpression(Record("a"), "IronSource", 0.05);
    // The total goes from 0.15 to 0.35. Analytics reports 0.2 and 0.3 at once, while the social
    // channel stays silent until the remote values are there.
    tracker.TrackImpression(Record("b"), "IronSource", 0.2);
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string> { "ad_revenue_over_0_2", "ad_revenue_over_0_3" }));
    EXPECT_TRUE(sdkFakes.social->LoggedEvents().empty());

    fakes.remoteConfig->responder.SetMode(android::AnswerMode::Now);
    fakes.remoteConfig->responder.DeliverPending();
    Tavelund::Core::GetService<Tavelund::Firebase::IFirebaseRemoteConfigService>()->FetchRemoteConfig();
    ASSERT_TRUE(Tavelund::Core::GetService<Tavelund::Firebase::IFirebaseRemoteConfigService>()->IsRemoteConfigLoaded());
    // A small amount is enough to trigger the catch-up. It brings the total to 0.36 and passes no
    // new milestone, so both social events stem from the earlier impressions.
    tracker.TrackImpression(Record("c"), "IronSource", 0.01);
    // The floor of 0.1 was passed before this run.
    EXPECT_EQ(
        sdkFakes.social->LoggedEvents(), (std::vector<std::string> { "ad_revenue_0_20_usd", "ad_revenue_0_30_usd" }));
}

struct SourceCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    const char* whitelist;
    const char* blacklist;
    bool passes;
};

class SourceListTest : public ImpressionTrackerTest, public ::testing::WithParamInterface<SourceCase> { };

TEST_P(SourceListTest, TheSavedAdSourcePassesTheListsOrNot)
{
    const auto& c = GetParam();
    // Saved before the kit and the tracker start, so the lists are checked against this name.
    Engine().GetPreferences().SetString("LMSDK_ad_source", "organic");
    StartKitWith({ { "AF_TRACKING_IMPRESSION", "TRUE" }, { "AF_REVENUE_WHITELIST", c.whitelist },
        { "AF_REVENUE_BLACKLIST", c.blacklist }, { "FB_REVENUE_WHITELIST", c.whitelist },
        { "FB_REVENUE_BLACKLIST", c.blacklist } });
    auto& tracker = MakeTracker();
    // From zero, 0.35 passes one attribution milestone, 0.3, and three social ones, 0.1, 0.2 and
    // 0.3. That is where the counts 1 and 3 come from. Both channels get the same lists, so they
    // must agree.
    tracker.TrackImpression(Record("a"), "IronSource", 0.35);
    EXPECT_EQ(AttributionEvents().size(), c.passes ? 1u : 0u);
    EXPECT_EQ(sdkFakes.social->LoggedEvents().size(), c.passes ? 3u : 0u);
}

// The cases fix how a list is read: spaces around a name are ignored and blank entries are
// dropped, so a list of blanks acts like an empty one. An empty whitelist lets each source
// through, and a name on both lists is blocked.
INSTANTIATE_TEST_SUITE_P(Lists, SourceListTest,
    ::testing::Values(SourceCase { "emptyLists", "", "", true },
        SourceCase { "whitelistedWithSpaces", " net_a , organic ", "", true },
        SourceCase { "notWhitelisted", "net_a,net_b", "", false },
        SourceCase { "blacklisted", "", "net_a, organic", false },
        SourceCase { "blacklistWins", "organic", "organic", false },
        SourceCase { "trailingCommaBlocksNobody", "", "net_a,", true },
        SourceCase { "emptyNamesAreNoWhitelist", " , ", "", true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImpressionTrackerTest, DeniedAnalyticsSendsNothingToTheSocialSdk)
{
    auto consent = GrantedAll();
    consent[ConsentType::Analytics] = ConsentStatus::Denied;
    StartKitWith({ { "FB_TRACKING_IMPRESSION", "TRUE" } }, consent);
    auto& tracker = MakeTracker();
    tracker.TrackImpression(Record("a"), "IronSource", 0.5);
    EXPECT_TRUE(sdkFakes.social->LoggedEvents().empty());
    EXPECT_EQ(sdkFakes.social->calls.Count("LogPurchase"), 0u);
    // The social floor still moves past five milestones, 0.1 to 0.5, although nothing was sent.
    // Denied consent skips these events and doesn't save them up.
    EXPECT_EQ(tracker.ActualFbFloor(), 5);
}

TEST_F(ImpressionTrackerTest, QueuedRecordsSurviveARestartAndArriveInOrderWithFreshRequestTimes)
{
    StartKitWith({});
    // While the server answers 503 no record can leave the queue, so all three are still there at
    // the restart.
    collector.SetAnswer(503, "");
    {
        auto& tracker = MakeTracker();
        for (const char* id : { "first", "second", "third" }) {
            tracker.TrackImpression(Record(id), "IronSource", 0.01);
            // Spaces the records ten seconds apart, which gives the event times 1767000000,
            // 1767000010 and 1767000020 expected at the end.
            unixNow += 10;
        }
        RunWhileWaiting([&] { return collector.Deliveries().size() >= 2; });
    }
    auto failed = collector.Deliveries();
    ASSERT_GE(failed.size(), 2u);
    auto firstAttempt = nlohmann::json::parse(failed[0].body);
    auto secondAttempt = nlohmann::json::parse(failed[1].body);
    EXPECT_EQ(firstAttempt["auctionId"], "first");
    // The head of the queue is tried again before anything behind it. The event time stays as it
    // was when the impression was tracked, while the request time is taken anew for each attempt.
    EXPECT_EQ(secondAttempt["auctionId"], "first");
    EXPECT_NE(firstAttempt["request_timestamp"], secondAttempt["request_timestamp"]);
    EXPECT_EQ(firstAttempt["event_timestamp"], secondAttempt["event_timestamp"]);
    EXPECT_EQ(failed[0].path, "/send-data/ironsource/v1");
    EXPECT_EQ(failed[0].contentType, "application/json");

    // A restart runs the fixture's tear-down: this test's settings are made again.
    RestartApplication();
    Pellora::LM::AdsEndpoints::SetImpressionServer(collector.BaseAddress());
    AdImpressionTracker::SetUnixClock([this] { return unixNow; });
    collector.SetAnswer(200, R"({"status":"ok"})");
    StartKitWith({});
    auto& resumed = MakeTracker();
    // Checked before a frame runs, so the three records can only have come from the saved queue.
    EXPECT_EQ(resumed.QueuedCount(), 3u);
    ASSERT_TRUE(RunWhileWaiting([&] { return resumed.QueuedCount() == 0; }));
    auto keys = collector.RecordKeys();
    EXPECT_EQ(keys, (std::vector<std::string> { "first@1767000000", "second@1767000010", "third@1767000020" }));
    // An emptied queue removes its key and leaves no empty list behind.
    EXPECT_FALSE(Engine().GetPreferences().HasKey("MP_IMP_LIST"));
}

TEST_F(ImpressionTrackerTest, ARejectedRecordIsSetAsideAndDoesNotBlockTheNext)
{
    StartKitWith({});
    // Covers the first request only. The one after it gets the collector's usual answer.
    collector.QueueStatuses({ 400 });
    auto& tracker = MakeTracker();
    tracker.TrackImpression(Record("rejected"), "IronSource", 0.01);
    tracker.TrackImpression(Record("next"), "IronSource", 0.01);
    ASSERT_TRUE(RunUntilDelivered(1));
    // The collector sees a record before the tracker has handled the answer and taken it off the
    // queue, so this needs a wait of its own.
    RunWhileWaiting([&] { return tracker.QueuedCount() == 0; });
    EXPECT_EQ(collector.RecordKeys(), (std::vector<std::string> { "next@1767000000" }));
    // A rejected record is kept under a separate key and is not retried, unlike one that met a
    // server error.
    auto rejected = nlohmann::json::parse(Engine().GetPreferences().GetString("MP_IMP_REJECTED"));
    ASSERT_EQ(rejected.size(), 1u);
    EXPECT_EQ(rejected[0]["auctionId"], "rejected");
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "HTTP 400"));
}

TEST_F(ImpressionTrackerTest, ServerErrorsAreRetriedOnTheRealClockWhileTheGameIsPaused)
{
    StartKitWith({});
    collector.QueueStatuses({ 500, 500 });
    Engine().GetClock().SetTimeScale(0.0f);
    auto& tracker = MakeTracker();
    double queuedAt = Engine().GetClock().RealTime();
    tracker.TrackImpression(Record("a"), "IronSource", 0.01);
    ASSERT_TRUE(RunWhileWaiting([&] { return tracker.QueuedCount() == 0; }));
    // The two failures wait 1 and 8 seconds by RetryWait, at least 9 together. With the time scale
    // at zero, only the real clock can have counted them.
    EXPECT_GE(Engine().GetClock().RealTime() - queuedAt, 9.0);
    EXPECT_EQ(tracker.FailCount(), 0);
    // Two failed attempts and the one that succeeded, which also set the fail count back to zero.
    EXPECT_EQ(collector.Deliveries().size(), 3u);
}

TEST_F(ImpressionTrackerTest, RetryWaitsGrowCubicallyUpToTenMinutes)
{
    EXPECT_EQ(AdImpressionTracker::RetryWait(1), 1.0);
    EXPECT_EQ(AdImpressionTracker::RetryWait(2), 8.0);
    EXPECT_EQ(AdImpressionTracker::RetryWait(3), 27.0);
    // The wait is the cube of the fail count in seconds. Nine failures would give 729, which is
    // cut to 600; eight would still give 512.
    EXPECT_EQ(AdImpressionTracker::RetryWait(9), 600.0);
    EXPECT_EQ(AdImpressionTracker::RetryWait(40), 600.0);
}

TEST_F(ImpressionTrackerTest, ADamagedSavedQueueStartsEmptyWithAnError)
{
    // Cut off inside an object, so it can't be parsed as JSON.
    Engine().GetPreferences().SetString("MP_IMP_LIST", "[{\"auctionId\":");
    StartKitWith({});
    auto& tracker = MakeTracker();
    EXPECT_EQ(tracker.QueuedCount(), 0u);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "Can't Deserialize impression list"));
}

TEST_F(ImpressionTrackerTest, ImpressionsFromAMediationThreadAreHandledOnTheMainThread)
{
    sdkFakes.mediation->script.autoClose = false;
    Start();
    ASSERT_TRUE(RunUntilAdsStart());
    auto* provider = dynamic_cast<Pellora::LM::IronSourceProvider*>(Sdk()->AdsProvider());
    ASSERT_NE(provider, nullptr);
    Settle();
    size_t eventsBefore = fakes.analytics->LoggedEvents().size();
    // Switched only after start-up, so just the two impressions below come from a worker thread.
    sdkFakes.mediation->dispatcher.SetDelivery(sdk::Delivery::Worker);
    sdkFakes.mediation->ReportImpression(0.02);
    // An impression without a revenue value. It accounts for the single ad revenue call below,
    // although two impressions were reported.
    sdkFakes.mediation->ReportImpression(std::nullopt);
    sdkFakes.Join();
    // The worker has finished by now, yet nothing may have been handled. Adding the queue and the
    // collector together also catches a record that was queued and already sent.
    EXPECT_EQ(provider->ImpressionTracker()->QueuedCount() + collector.DistinctCount(), 0u);
    EXPECT_EQ(fakes.analytics->LoggedEvents().size(), eventsBefore);
    // Runs the waiting work on the test's own thread, and only now do the events appear.
    Tavelund::Utility::ThreadUtility::InvokeAwaitingCallbacks();
    EXPECT_EQ(fakes.analytics->LoggedEvents().back(), "ad_impression");
    EXPECT_EQ(sdkFakes.attribution->calls.Count("adRevenue.logAdRevenue"), 1u);
    ASSERT_TRUE(RunUntilDelivered(1));
    auto record = nlohmann::json::parse(collector.Deliveries().back().body);
    EXPECT_EQ(record["ad_mediation"], "IronSource");
    EXPECT_EQ(record["server_version"], "v1");
    EXPECT_EQ(record["appsflyer_id"], sdk::AttributionSdk::DeviceId);
}

TEST_F(ImpressionTrackerTest, TheAutopilotServesARewardedVideoWhoseImpressionReachesTheCollector)
{
    sdkFakes.mediation->script = sdk::MediationScript::Autopilot();
    Start();
    ASSERT_TRUE(RunUntilAdsStart());
    int successes = 0;
    Pellora::LM::LMSDK::VideoSuccessEvent.Add(base::Delegate<void()>::From([&] { ++successes; }));
    // Gives the first video time to load before readiness is checked.
    RunSeconds(1);
    ASSERT_TRUE(Pellora::LM::LMSDK::IsRewardedReady("RV_1StepComplete_X5Reward", false));
    // The video, its reward and the upload must all get through while the game is paused.
    Engine().GetClock().SetTimeScale(0.0f);
    Pellora::LM::LMSDK::ShowRewarded("RV_1StepComplete_X5Reward");
    ASSERT_TRUE(RunUntilDelivered(1));
    // The impression and the success callback may come in either order, so each has its own wait.
    RunWhileWaiting([&] { return successes > 0; });
    EXPECT_EQ(successes, 1);
    auto record = nlohmann::json::parse(collector.Deliveries().back().body);
    EXPECT_EQ(record["placement"], "RV_1StepComplete_X5Reward");
    EXPECT_EQ(record["adUnit"], "rewarded_video");
}

} // namespace
