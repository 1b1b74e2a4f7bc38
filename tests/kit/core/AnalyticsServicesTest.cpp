/*
 * Runs the analytics, crash reporting and remote configuration services against Java fakes and
 * checks what reaches the platform and when. A decision made on the test consent service travels
 * through its event to the services, which hand it on to the fakes. Answers travel the other way,
 * and one given on another thread takes effect on the next engine frame. The last tests make the
 * start of the kit wait for a remote fetch. Whatever the start itself asks the fakes for has to be
 * set before it begins.
 */
#include "AnalyticsKitFixture.h"
#include "AnalyticsTestConsentService.h"
#include "KitTestSupport.h"

#include "kit/core/services/AndroidFirebase.h"
#include "kit/core/services/IFirebaseCrashlyticsService.h"
#include "kit/core/services/IFirebaseRemoteConfigService.h"
#include "kit/core/services/IFirebaseService.h"
#include "platform/android/JavaBundle.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace Tavelund;
using namespace Tavelund::Firebase;
using kit_test::ManualStart;
using kit_test::TestConsentService;
using Privacy::ConsentStatus;
using Privacy::ConsentType;

class AnalyticsServicesTest : public kit_test::KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        kit_test::EnsureKitServiceTypes();
        // The map is static and outlives each test, so a status left by an earlier test would
        // count as already decided in this one.
        TestConsentService::InitialStatuses().clear();
    }

    void Start(std::string_view config = ManualStart)
    {
        // Meant for starts that finish within the call: StartKit returns an empty optional while
        // the start is still waiting, and that fails this comparison just as a failed start does.
        ASSERT_EQ(StartKit(config, { "Tavelund.Core", "Tavelund.Firebase", kit_test::TestConsentModule }), true);
    }

    static std::shared_ptr<TestConsentService> Consent() { return Core::GetService<TestConsentService>(); }
};

TEST_F(AnalyticsServicesTest, UnknownAnalyticsSendsNoConsentUntilDecidedAndForwardsALaterWithdrawal)
{
    Start();
    EXPECT_FALSE(fakes.analytics->Consent());
    EXPECT_FALSE(fakes.crashlytics->CollectionEnabled());

    Consent()->Decide(ConsentType::Profiling, ConsentStatus::Granted);
    EXPECT_FALSE(fakes.analytics->Consent());

    Consent()->Decide(ConsentType::Analytics, ConsentStatus::Granted);
    EXPECT_EQ(fakes.analytics->Consent(), true);
    EXPECT_EQ(fakes.crashlytics->CollectionEnabled(), true);

    Consent()->Decide(ConsentType::Analytics, ConsentStatus::Denied);
    EXPECT_EQ(fakes.analytics->Consent(), false);
    EXPECT_EQ(fakes.crashlytics->CollectionEnabled(), false);
    // One call for the grant and one for the withdrawal, so neither the start with an unknown
    // status nor the profiling decision sent anything.
    EXPECT_EQ(fakes.analytics->calls.Count("setConsent"), 2u);
}

TEST_F(AnalyticsServicesTest, AnalyticsDecidedAtStartIsAppliedAtOnceAndStillFollowsAWithdrawal)
{
    // This has to come before Start, because the consent service copies the map when it is
    // initialised and does not look at it again.
    TestConsentService::InitialStatuses()[ConsentType::Analytics] = ConsentStatus::Granted;
    Start();
    EXPECT_EQ(fakes.analytics->Consent(), true);
    EXPECT_EQ(fakes.crashlytics->CollectionEnabled(), true);

    // A status that was known at the start must not stop the services from listening for later
    // changes.
    Consent()->Decide(ConsentType::Analytics, ConsentStatus::Denied);
    EXPECT_EQ(fakes.analytics->Consent(), false);
    EXPECT_EQ(fakes.crashlytics->CollectionEnabled(), false);
}

TEST_F(AnalyticsServicesTest, EventsCarryTheConsentLastGivenInTheTrace)
{
    Start();
    auto analytics = Core::GetService<IFirebaseService>();
    analytics->LogEvent("level_start");
    // The decision falls between the two events, so each trace line shows the status at the time
    // of its own call. The first event reaches the platform although the status is still Unknown.
    Consent()->Decide(ConsentType::Analytics, ConsentStatus::Granted);
    analytics->LogEvent("level_completed", { { "level", int32_t { 3 } } });

    auto events = TraceLines("analytics.event");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["consent"], "Unknown");
    EXPECT_EQ(events[1]["consent"], "Granted");
    EXPECT_EQ(events[1]["parameters"]["level"], 3);
    EXPECT_EQ(fakes.analytics->LoggedEvents(), (std::vector<std::string> { "level_start", "level_completed" }));
}

TEST_F(AnalyticsServicesTest, ParametersGoIntoTheBundleByTheirType)
{
    Start();
    // The C++ type of each value picks the put method: 1.5f goes through putFloat and 2.5 through
    // putDouble. The integers are given fixed widths so that one is surely 32 bits and the other
    // 64.
    Core::GetService<IFirebaseService>()->LogEvent("stage_completed",
        { { "i", int32_t { 1 } }, { "l", int64_t { 2 } }, { "f", 1.5f }, { "d", 2.5 }, { "b", true }, { "s", "x" } });

    auto logged = fakes.analytics->calls.Of("logEvent");
    ASSERT_EQ(logged.size(), 1u);
    // The second argument of the Java call is the parameter bundle; the cast gives null, and the
    // check below fails, if something else was passed.
    auto bundle =
        std::dynamic_pointer_cast<android::JavaBundle>(logged[0].args.at(1).As<std::shared_ptr<android::JavaObject>>());
    ASSERT_TRUE(bundle);
    std::map<std::string, std::string> puts;
    // Collecting into a map sorts by key, so the comparison does not depend on the order in which
    // the parameters were put.
    for (const auto& entry : bundle->Entries())
        puts[entry.key] = entry.putMethod;
    EXPECT_EQ(puts,
        (std::map<std::string, std::string> { { "b", "putBoolean" }, { "d", "putDouble" }, { "f", "putFloat" },
            { "i", "putInt" }, { "l", "putLong" }, { "s", "putString" } }));
}

TEST_F(AnalyticsServicesTest, LogEventOnceSendsOnceAcrossARestartAndTracksEachNameApart)
{
    Start();
    Core::GetService<IFirebaseService>()->LogEventOnce("first_launch");
    Core::GetService<IFirebaseService>()->LogEventOnce("first_launch");
    EXPECT_EQ(fakes.analytics->LoggedEvents(), std::vector<std::string> { "first_launch" });

    // Quitting saves the preferences, which carry the memory of sent events into the new run. The
    // fakes are new and start with an empty call list, so the next expectation covers only events
    // sent after the restart.
    RestartApplication();
    Start();
    Core::GetService<IFirebaseService>()->LogEventOnce("first_launch");
    Core::GetService<IFirebaseService>()->LogEventOnce("tutorial_done");
    EXPECT_EQ(fakes.analytics->LoggedEvents(), std::vector<std::string> { "tutorial_done" });
    // Each name has its own preference key, which is why first_launch is held back while
    // tutorial_done still goes out.
    EXPECT_EQ(engine::Prefs().GetInt(AndroidFirebase::TrackedEventKey("first_launch")), 1);
}

TEST_F(AnalyticsServicesTest, TheAppInstanceIdArrivingOnAnotherThreadIsStoredOnTheNextFrame)
{
    // The instance id is requested during the start, so the mode and the value must be in place
    // before it.
    fakes.analytics->responder.SetMode(android::AnswerMode::OtherThread);
    fakes.analytics->SetAppInstanceId("instance-42");
    Start();
    fakes.JoinAnswers();
    auto analytics = Core::GetService<IFirebaseService>();
    // The answer has been given by now, but it is applied only when a frame runs on the main
    // thread.
    EXPECT_FALSE(analytics->AppInstanceId());
    RunFrames(1);
    EXPECT_EQ(analytics->AppInstanceId(), "instance-42");
}

TEST_F(AnalyticsServicesTest, UserIdsAreMaskedInTheBridgeTrace)
{
    Start();
    Core::GetService<IFirebaseService>()->SetUserId("player-123456");
    Core::GetService<IFirebaseCrashlyticsService>()->SetUserId("player-123456");
    EXPECT_EQ(trace.str().find("player-123456"), std::string::npos);
    // Masking concerns the trace alone: the platform still receives the full identifier.
    EXPECT_EQ(fakes.crashlytics->calls.Of("setUserId").at(0).args.at(0).As<std::string>(), "player-123456");
}

TEST_F(AnalyticsServicesTest, AFetchWithEntriesLoadsThemAndAFailedOneKeepsThem)
{
    Start();
    auto remote = Core::GetService<IFirebaseRemoteConfigService>();
    std::vector<RemoteConfigValues> loaded;
    int failures = 0;
    auto onLoaded = base::Delegate<void(const RemoteConfigValues&)>::From(
        [&](const RemoteConfigValues& values) { loaded.push_back(values); });
    auto onFailed = base::Delegate<void()>::From([&] { ++failures; });
    remote->RemoteConfigLoadingSucceeded() += onLoaded;
    remote->RemoteConfigLoadingFailed() += onFailed;
    EXPECT_TRUE(remote->IsRemoteConfigInitialized());

    fakes.remoteConfig->SetEntries({ { "speed", "3" }, { "cap", "5" } });
    remote->FetchRemoteConfig();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], (RemoteConfigValues { { "cap", "5" }, { "speed", "3" } }));
    EXPECT_TRUE(remote->IsRemoteConfigLoaded());

    // A failed fetch raises only the failure event and leaves the values alone, so cap stays 5 and
    // speed stays 3.
    fakes.remoteConfig->SetFetchFails(true);
    remote->FetchRemoteConfig();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(remote->RemoteConfig(), loaded[0]);
    // The handlers refer to locals of this test, while the service lives on until the kit is
    // stopped in TearDown.
    remote->RemoteConfigLoadingSucceeded() -= onLoaded;
    remote->RemoteConfigLoadingFailed() -= onFailed;
}

TEST_F(AnalyticsServicesTest, AFetchAnsweredOnAnotherThreadChangesTheValuesOnlyOnTheNextFrame)
{
    Start();
    auto remote = Core::GetService<IFirebaseRemoteConfigService>();
    fakes.remoteConfig->SetEntries({ { "speed", "3" } });
    // Set after Start, so the start is answered at once and only the fetch is answered on the
    // other thread.
    fakes.remoteConfig->responder.SetMode(android::AnswerMode::OtherThread);
    remote->FetchRemoteConfig();
    fakes.JoinAnswers();
    EXPECT_FALSE(remote->RemoteConfig().contains("speed"));
    RunFrames(1);
    EXPECT_EQ(remote->RemoteConfig().at("speed"), "3");
}

TEST_F(AnalyticsServicesTest, TheWaitingHandlerAppliesTheRemotePatchBeforeTheServicesStart)
{
    // The patch is JSON text stored under this key. The configuration given to Start has no
    // diagnostics section, so the note read below can only come from the patch.
    fakes.remoteConfig->SetEntries({ { "CORE_CONFIG_DIFF", R"({"diagnostics":{"note":"patched"}})" } });
    Start(R"({"servicesFacade":{"initializeCoreAutomatically":false,
        "remoteConfigHandlerTypeName":"Tavelund.Initialization.FirebaseRemoteConfigHandler","waitForRemoteConfig":true}})");
    auto note = Core::Config()->GetProperty("diagnostics/note");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->Value(), "patched");
    // One call each: letting the handler go first does not make the start initialise the remote
    // configuration or ask for the instance id a second time.
    EXPECT_EQ(fakes.remoteConfig->calls.Count("initialize"), 1u);
    EXPECT_EQ(fakes.analytics->calls.Count("getAppInstanceId"), 1u);
}

TEST_F(AnalyticsServicesTest, TheWaitingHandlerHoldsTheStartUntilTheFetchIsAnsweredAndGoesOnWhenItFails)
{
    // The start needs two answers in turn, first to the initialisation and then to the fetch, and
    // in this mode each one has to be delivered by hand.
    fakes.remoteConfig->responder.SetMode(android::AnswerMode::Later);
    fakes.remoteConfig->SetFetchFails(true);
    auto started = StartKit(R"({"servicesFacade":{"initializeCoreAutomatically":false,
        "remoteConfigHandlerTypeName":"Tavelund.Initialization.FirebaseRemoteConfigHandler","waitForRemoteConfig":true}})",
        { "Tavelund.Core", "Tavelund.Firebase", kit_test::TestConsentModule });
    // The optional is empty, which means still waiting. A start that had failed would hold false,
    // and an optional that holds a value tests as true.
    EXPECT_FALSE(started);
    fakes.remoteConfig->responder.DeliverPending(); // initialised: the fetch goes out
    EXPECT_FALSE(Core::IsInitialized());
    fakes.remoteConfig->responder.DeliverPending(); // the fetch fails
    EXPECT_TRUE(Core::IsInitialized());
    EXPECT_EQ(StartResult(), true);
}

TEST_F(AnalyticsServicesTest, ARemotePatchWithARepeatedKeyFromAnotherThreadIsLoggedAndTheKitStillStarts)
{
    fakes.remoteConfig->responder.SetMode(android::AnswerMode::OtherThread);
    fakes.remoteConfig->SetEntries({ { "CORE_CONFIG_DIFF", R"({"diagnostics":{"note":"a","note":"b"}})" } });
    kit_test::LogCapture log;
    const std::string config = R"({"servicesFacade":{"initializeCoreAutomatically":false,
        "remoteConfigHandlerTypeName":"Tavelund.Initialization.FirebaseRemoteConfigHandler","waitForRemoteConfig":true}})";
    StartKit(config, { "Tavelund.Core", "Tavelund.Firebase", kit_test::TestConsentModule });
    // Joining is repeated on each round because one answer can lead to the next request: the fetch
    // goes out only after the initialisation is answered, and it gets a thread of its own.
    ASSERT_TRUE(RunUntil([&] {
        fakes.JoinAnswers();
        return StartResult().has_value();
    }));
    EXPECT_EQ(StartResult(), true);
    EXPECT_TRUE(
        log.Contains(Tavelund::Logging::Severity::Error, "The key 'note' appears more than once in one object."));
    // The patch is dropped as a whole; neither "a" nor "b" is picked for the repeated key.
    EXPECT_FALSE(Core::Config()->GetProperty("diagnostics/note"));

    Core::Deinitialize();
    // The rejected patch must not block a second start on the same engine, which meets the same
    // remote entries again.
    bool again = false;
    Core::Initialize([&again](bool succeeded) { again = succeeded; });
    EXPECT_TRUE(RunUntil([&] {
        fakes.JoinAnswers();
        return again;
    }));
}

TEST_F(AnalyticsServicesTest, AFetchThatIsNeverAnsweredHoldsTheStartOnlyUntilItsRealTimeLimitEvenAtTimeScaleZero)
{
    fakes.remoteConfig->responder.SetMode(android::AnswerMode::Never);
    kit_test::LogCapture log;
    engine::Time().SetTimeScale(0);
    StartKit(R"({"servicesFacade":{"initializeCoreAutomatically":false,"remoteConfigTimeout":2,
        "remoteConfigHandlerTypeName":"Tavelund.Initialization.FirebaseRemoteConfigHandler","waitForRemoteConfig":true}})",
        { "Tavelund.Core", "Tavelund.Firebase", kit_test::TestConsentModule });
    // The configuration sets the limit to 2 s, so after 1.5 s the start must still be waiting.
    // With the time scale at zero, only real time can bring it to an end.
    Engine().RunSeconds(1.5);
    EXPECT_FALSE(StartResult().has_value());
    ASSERT_TRUE(RunUntil([&] { return StartResult().has_value(); }));
    EXPECT_EQ(StartResult(), true);
    EXPECT_TRUE(log.Contains(Tavelund::Logging::Severity::Warning,
        "The remote configuration did not arrive within 2 s. The services start without it."));
    engine::Time().SetTimeScale(1);
}

} // namespace
