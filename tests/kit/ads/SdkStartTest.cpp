/*
 * Checks when the SDK starts its ads and what its static facade answers before, during and after
 * its life. Consent comes first, then attribution, then mediation; waiting for the remote
 * configuration or for a deeplink can delay the ads further. The timing table runs with the game
 * paused and measures real time from the SDK's start. The facade tests cover later consent
 * changes, the saved first-session flag, the order in which parameters are looked up, and calls
 * made after the SDK object is gone.
 */
#include "tests/kit/ads/AdsFixture.h"

#include "kit/ads/attribution/AppsFlyerProvider.h"
#include "kit/ads/mediation/IronSourceProvider.h"
#include "kit/core/services/IFirebaseRemoteConfigService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using namespace ads_test;
using Pellora::LM::LMSDK;

// The gates that can hold back the ads, and the moment they should open. Times are seconds of real
// time, and an empty optional means that the event does not happen.
struct StartCase {
    const char* name;
    ConsentStatus analytics;
    std::optional<double> analyticsDecidedAt; // granted at this real time when set
    bool afterRemoteConfig;
    std::optional<double> fetchAnsweredAt; // the remote fetch answers then (held before)
    bool waitForDeeplink;
    bool firstSession;
    Plist waitKeys;
    std::optional<double> expectedStart; // seconds of real time after the SDK's start; none: not in 20 s
};

class SdkStartTest : public AdsFixture, public ::testing::WithParamInterface<StartCase> { };

TEST_P(SdkStartTest, AdsStartOnceAtTheExpectedRealTimeWhileTheGameIsPaused)
{
    const StartCase& c = GetParam();
    Plist plist = c.waitKeys;
    if (c.afterRemoteConfig) plist["initialize_after_remote_config"] = "TRUE";
    if (c.waitForDeeplink) plist["wait_for_deeplink"] = "TRUE";
    // Only a later session needs a saved value; without the key the run counts as the first.
    if (!c.firstSession) Engine().GetPreferences().SetInt("LMSDK_FIRST_SESSION", 0);
    // Set before the start, so the fetch made while starting is already held back.
    if (c.fetchAnsweredAt) fakes.remoteConfig->responder.SetMode(android::AnswerMode::Later);
    auto consent = GrantedAll();
    consent[ConsentType::Analytics] = c.analytics;

    std::vector<double> starts;
    // Subscribed before the start, because rows that expect 0.0 may raise the event before Start
    // returns.
    LMSDK::InitializationStartEvent.Add(
        base::Delegate<void()>::From([&] { starts.push_back(Engine().GetClock().RealTime()); }));
    Engine().GetClock().SetTimeScale(0.0f);
    Start(plist, consent);
    double started = Engine().GetClock().RealTime();

    while (Engine().GetClock().RealTime() - started < 20.0) {
        double now = Engine().GetClock().RealTime() - started;
        // The check for Unknown makes the decision happen once, although the condition on time
        // stays true in later frames.
        if (c.analyticsDecidedAt && now >= *c.analyticsDecidedAt &&
            Consent()->GetConsentStatus(ConsentType::Analytics) == ConsentStatus::Unknown)
            Consent()->Decide(ConsentType::Analytics, ConsentStatus::Granted);
        if (c.fetchAnsweredAt && now >= *c.fetchAnsweredAt &&
            fakes.remoteConfig->responder.Mode() == android::AnswerMode::Later) {
            // The mode is switched before the held answers go out, so a request made in response
            // is answered at once, and this branch is not entered again.
            fakes.remoteConfig->responder.SetMode(android::AnswerMode::Now);
            fakes.remoteConfig->responder.DeliverPending();
        }
        RunFrames(1);
    }

    if (!c.expectedStart) {
        EXPECT_TRUE(starts.empty());
        EXPECT_FALSE(LMSDK::InitializationComplete());
        return;
    }
    // The loop runs the full 20 seconds even after the ads have started, so a second start later
    // on would show up here.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NEAR(starts[0] - started, *c.expectedStart, 0.1);
    EXPECT_NE(Sdk()->AdsProvider(), nullptr);
}

// A decision opens the consent gate, so denied starts as early as granted and only unknown holds.
// The deeplink wait is 6 seconds in a first session and 0.5 later. Both spellings of the wait key
// are read, with "deeplink_wait_time" winning, and "3,5" does not parse and leaves 6. The wait
// begins once the remote answer is in: 2 + 6 = 8.
INSTANTIATE_TEST_SUITE_P(Gates, SdkStartTest,
    ::testing::Values(StartCase { "granted", ConsentStatus::Granted, {}, false, {}, false, true, {}, 0.0 },
        StartCase { "denied", ConsentStatus::Denied, {}, false, {}, false, true, {}, 0.0 },
        StartCase { "unknown", ConsentStatus::Unknown, {}, false, {}, false, true, {}, {} },
        StartCase { "decidedLater", ConsentStatus::Unknown, 3.0, false, {}, false, true, {}, 3.0 },
        StartCase { "deeplinkFirstSession", ConsentStatus::Granted, {}, false, {}, true, true, {}, 6.0 },
        StartCase { "deeplinkLaterSession", ConsentStatus::Granted, {}, false, {}, true, false, {}, 0.5 },
        StartCase { "deeplingKey", ConsentStatus::Granted, {}, false, {}, true, true,
            { { "deepling_wait_time", "3.5" } }, 3.5 },
        StartCase { "deeplinkKeyWins", ConsentStatus::Granted, {}, false, {}, true, true,
            { { "deeplink_wait_time", "2" }, { "deepling_wait_time", "3.5" } }, 2.0 },
        StartCase { "garbageWait", ConsentStatus::Granted, {}, false, {}, true, true,
            { { "deeplink_wait_time", "3,5" } }, 6.0 },
        StartCase { "afterRemoteConfig", ConsentStatus::Granted, {}, true, 2.0, false, true, {}, 2.0 },
        StartCase { "remoteAlreadyLoaded", ConsentStatus::Granted, {}, true, {}, false, true, {}, 0.0 },
        StartCase { "remoteAndDeeplink", ConsentStatus::Granted, {}, true, 2.0, true, true, {}, 8.0 }),
    [](const auto& info) { return std::string(info.param.name); });

class SdkFacadeTest : public AdsFixture { };

TEST_F(SdkFacadeTest, AttributionStartsAfterConsentAndMediationAfterAttribution)
{
    auto consent = GrantedAll();
    consent[ConsentType::Analytics] = ConsentStatus::Unknown;
    Start({}, consent);
    RunFrames(3);
    EXPECT_EQ(sdkFakes.attribution->calls.Count("initSDK"), 0u);
    EXPECT_EQ(sdkFakes.mediation->calls.Count("init"), 0u);

    Consent()->Decide(ConsentType::Analytics, ConsentStatus::Denied);
    // Checked with no frame in between: the decision itself starts attribution, even when the
    // answer is no.
    EXPECT_EQ(sdkFakes.attribution->calls.Count("initSDK"), 1u);
    // A declined analytics consent keeps identifiers on the device.
    EXPECT_FALSE(sdkFakes.attribution->SharesIdentifiers());
    ASSERT_TRUE(RunUntilAdsStart());
    EXPECT_EQ(sdkFakes.mediation->calls.Count("init"), 1u);
    EXPECT_NE(Engine().GetScenes().FindObject("IronSourceProvider"), nullptr);

    // A second start and later consent changes start nothing again.
    LMSDK::StartLMSDK();
    Consent()->Decide(ConsentType::Analytics, ConsentStatus::Granted);
    RunFrames(3);
    // The counts cover the whole run, so a repeated initialisation would raise them to two.
    EXPECT_EQ(sdkFakes.attribution->calls.Count("initSDK"), 1u);
    EXPECT_EQ(sdkFakes.mediation->calls.Count("init"), 1u);
}

// Denying the privacy policy sends two things to the mediation: the consent flag turns false and
// "do_not_sell" turns true. The last recorded call is read because the start has already sent its
// own values.
TEST_F(SdkFacadeTest, PrivacyPolicyChangesAfterTheStartReachTheMediation)
{
    Start();
    ASSERT_TRUE(RunUntilAdsStart());
    ASSERT_EQ(sdkFakes.mediation->calls.Of("setConsent").back().args[0], true);
    Consent()->Decide(ConsentType::PrivacyPolicy, ConsentStatus::Denied);
    EXPECT_EQ(sdkFakes.mediation->calls.Of("setConsent").back().args[0], false);
    // Two plain strings in this list make a JSON array, not an object, which matches the recorded
    // argument list.
    EXPECT_EQ(sdkFakes.mediation->calls.Of("setMetaData").back().args, nlohmann::json({ "do_not_sell", "true" }));
}

TEST_F(SdkFacadeTest, FirstSessionIsSavedAndLaterRunsAreNotFirst)
{
    Start();
    EXPECT_TRUE(Sdk()->IsFirstSession());
    // The saved flag is already 0 while the running session still reports itself as first. The
    // default of 1 makes a missing key fail the check.
    EXPECT_EQ(Engine().GetPreferences().GetInt("LMSDK_FIRST_SESSION", 1), 0);
}

TEST_F(SdkFacadeTest, ParametersPreferANonEmptyRemoteValue)
{
    fakes.remoteConfig->SetEntries({ { "CORE_CONFIG_DIFF", "" }, { "both", "remote" }, { "emptyRemote", "" } });
    Start({ { "both", "local" }, { "emptyRemote", "local" }, { "localOnly", "local" } });
    // Without a loaded remote configuration the local values would win for another reason, so the
    // test stops here if the load is not done.
    ASSERT_TRUE(Tavelund::Core::GetService<Tavelund::Firebase::IFirebaseRemoteConfigService>()->IsRemoteConfigLoaded());
    EXPECT_EQ(LMSDK::GetParameter("both"), "remote");
    EXPECT_EQ(LMSDK::GetParameter("emptyRemote"), "local");
    EXPECT_EQ(LMSDK::GetParameter("localOnly"), "local");
    EXPECT_EQ(LMSDK::GetParameter("nowhere"), "");
    // The remote lookup does not fall back to the property list, unlike GetParameter.
    EXPECT_EQ(LMSDK::GetRemoteParameter("localOnly"), "");
}

TEST_F(SdkFacadeTest, AfterDestructionEveryOperationDoesNothing)
{
    Start();
    ASSERT_TRUE(RunUntilAdsStart());
    engine::Destroy(Sdk()->GetObject());
    // Destruction takes effect with the frame, so one has to pass before the instance is gone.
    RunFrames(1);
    EXPECT_EQ(LMSDK::Instance(), nullptr);
    EXPECT_FALSE(LMSDK::IsInterstitialReady("p"));
    EXPECT_FALSE(LMSDK::IsRewardedReady("p", true));
    EXPECT_EQ(LMSDK::GetLocalParameter("appId"), "");
    LMSDK::ShowInterstitial("p");
    LMSDK::StartLMSDK();
    // StartLMSDK must not bring back a destroyed SDK, so no object of that name may exist after
    // the call.
    EXPECT_EQ(Engine().GetScenes().FindObject("LMSDK"), nullptr);
}

TEST_F(SdkFacadeTest, MissingOrBrokenPropertyListReadsNothingLocally)
{
    auto file = content.Path() / "content" / "Resources" / "Android" / "AndroidConfiguration.plist";
    // Well-formed XML whose root holds an array where a dictionary is expected. Local lookups then
    // give empty text, and the ads start all the same.
    std::ofstream(file, std::ios::binary) << "<plist><array><string>x</string></array></plist>";
    kit_test::TestConsentService::InitialStatuses() = GrantedAll();
    ASSERT_EQ(StartKit(DefaultConfig, std::vector<std::string>(std::begin(Modules), std::end(Modules))), true);
    LMSDK::StartLMSDK();
    EXPECT_EQ(LMSDK::GetLocalParameter("appId"), "");
    EXPECT_TRUE(RunUntilAdsStart());
}

} // namespace
