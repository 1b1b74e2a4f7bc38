/*
 * Drives the advertising id service against a fake platform and checks the three places an answer
 * shows up: the returned task, the cached consent status and the status event. The fixture starts
 * the kit with an answer that means consent is granted, and its handler records each raised status
 * in a list. The tests then switch the fake's answer mode to decide when, on which thread or
 * whether an answer comes. The last two check that a request without a usable answer still
 * completes and leaves the service ready for the next one.
 */
#include "AnalyticsKitFixture.h"
#include "AnalyticsTestConsentService.h"
#include "KitTestSupport.h"

#include "kit/core/services/IAdvertisingIdService.h"

#include <gtest/gtest.h>

namespace {

using namespace Tavelund;
using namespace Tavelund::AdvertisingId;
using Privacy::ConsentStatus;

constexpr const char* Id = "38400000-8cf0-11bd-b23e-10b96e40000d";

class AdvertisingIdTest : public kit_test::KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        kit_test::EnsureKitServiceTypes();
        // False leads to Granted and true to Denied, as the tests below show, so a test that
        // changes nothing gets a granted status with this identifier.
        fakes.advertisingId->SetAnswer(false, Id);
        ASSERT_EQ(StartKit(kit_test::ManualStart, { "Tavelund.Core", "Tavelund.AdvertisingId" }), true);
        service = Core::GetService<IAdvertisingIdService>();
        service->ConsentStatusChanged() += onChanged;
    }

    void TearDown() override
    {
        // The handler captures this fixture, so it comes off while both still exist and before the
        // base class stops the kit.
        service->ConsentStatusChanged() -= onChanged;
        KitFixture::TearDown();
    }

    std::shared_ptr<IAdvertisingIdService> service;
    std::vector<ConsentStatus> changes;
    base::Delegate<void(ConsentStatus)> onChanged =
        base::Delegate<void(ConsentStatus)>::From([this](ConsentStatus status) {
            EXPECT_TRUE(Utility::ThreadUtility::IsMainThread());
            changes.push_back(status);
        });
};

TEST_F(AdvertisingIdTest, CallsBeforeTheAnswerShareOnePlatformRequest)
{
    // In this mode the answer waits in the responder until DeliverPending, which keeps the first
    // request open while the other two calls join it.
    fakes.advertisingId->responder.SetMode(android::AnswerMode::Later);
    EXPECT_EQ(service->GetCachedConsentStatus(), ConsentStatus::Unknown);
    auto first = service->GetAdvertisingIdInfoAsync();
    auto second = service->GetAdvertisingIdInfoAsync();
    auto third = service->GetAdvertisingIdInfoAsync();
    EXPECT_EQ(fakes.advertisingId->calls.Count("fetchAdvertisingIdInfo"), 1u);
    EXPECT_FALSE(first.IsCompleted());

    fakes.advertisingId->responder.DeliverPending();
    for (const auto* task : { &first, &second, &third }) {
        ASSERT_TRUE(task->IsCompleted());
        EXPECT_EQ(task->Result().Id, Id);
        EXPECT_EQ(task->Result().ConsentStatus, ConsentStatus::Granted);
    }
    // Sharing ends with the answer: no request is open any more, so this call goes to the platform
    // and the count rises from 1 to 2.
    service->GetAdvertisingIdInfoAsync();
    EXPECT_EQ(fakes.advertisingId->calls.Count("fetchAdvertisingIdInfo"), 2u);
}

TEST_F(AdvertisingIdTest, OnlyAChangedStatusIsRaised)
{
    service->GetAdvertisingIdInfoAsync();
    service->GetAdvertisingIdInfoAsync();
    // Three answers give two events: Unknown to Granted is raised, Granted to Granted is not, and
    // Granted to Denied is raised.
    fakes.advertisingId->SetAnswer(true, "");
    auto limited = service->GetAdvertisingIdInfoAsync();
    EXPECT_EQ(limited.Result().ConsentStatus, ConsentStatus::Denied);
    EXPECT_EQ(changes, (std::vector<ConsentStatus> { ConsentStatus::Granted, ConsentStatus::Denied }));
    EXPECT_EQ(service->GetCachedConsentStatus(), ConsentStatus::Denied);
}

TEST_F(AdvertisingIdTest, AnAnswerFromAnotherThreadIsAppliedOnTheNextFrame)
{
    fakes.advertisingId->responder.SetMode(android::AnswerMode::OtherThread);
    auto request = service->GetAdvertisingIdInfoAsync();
    // Once the answering thread is joined the answer has been given, so the unfinished request
    // below shows that the service holds it back for the main thread.
    fakes.JoinAnswers();
    EXPECT_FALSE(request.IsCompleted());
    EXPECT_EQ(service->GetCachedConsentStatus(), ConsentStatus::Unknown);
    EXPECT_TRUE(changes.empty());

    RunFrames(1);
    EXPECT_TRUE(request.IsCompleted());
    EXPECT_EQ(service->GetCachedConsentStatus(), ConsentStatus::Granted);
    EXPECT_EQ(changes, std::vector<ConsentStatus> { ConsentStatus::Granted });
}

TEST_F(AdvertisingIdTest, TheIdentifierIsMaskedInLogsAndTrace)
{
    kit_test::LogCapture logs;
    service->GetAdvertisingIdInfoAsync();
    ASSERT_TRUE(logs.Contains(Logging::Severity::Info, "AdvertisingIdInfoReceived"));
    for (const auto& entry : logs.Entries())
        EXPECT_EQ(entry.message.find(Id), std::string::npos) << entry.message;
    // Without a callback line in the trace, the search for the identifier below would pass on a
    // trace that shows nothing.
    EXPECT_FALSE(TraceLines("java.callback").empty());
    EXPECT_EQ(trace.str().find(Id), std::string::npos);
}

TEST_F(AdvertisingIdTest, APlatformErrorAnswersUnsupportedInsteadOfWaitingForever)
{
    fakes.advertisingId->responder.SetMode(android::AnswerMode::Error);
    auto request = service->GetAdvertisingIdInfoAsync();
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_FALSE(request.Result().IsSupported);
    // An error is not taken as a refusal: the status stays Unknown, and the next request asks the
    // platform again.
    EXPECT_EQ(service->GetCachedConsentStatus(), ConsentStatus::Unknown);
    fakes.advertisingId->responder.SetMode(android::AnswerMode::Now);
    EXPECT_EQ(service->GetAdvertisingIdInfoAsync().Result().ConsentStatus, ConsentStatus::Granted);
}

TEST_F(AdvertisingIdTest, APlatformThatNeverAnswersIsGivenUpAfterTheRealTimeLimitEvenAtTimeScaleZero)
{
    fakes.advertisingId->responder.SetMode(android::AnswerMode::Never);
    kit_test::LogCapture log;
    // Scaled time stands still from here, so only a limit counted in real time can end the
    // request. It is still open after 9 s and ends at the 10 s named in the warning.
    engine::Time().SetTimeScale(0);
    auto request = service->GetAdvertisingIdInfoAsync();
    Engine().RunSeconds(9);
    EXPECT_FALSE(request.IsCompleted());
    ASSERT_TRUE(RunUntil([&] { return request.IsCompleted(); }));
    engine::Time().SetTimeScale(1);
    EXPECT_FALSE(request.Result().IsSupported);
    EXPECT_EQ(request.Result().ConsentStatus, ConsentStatus::Unknown);
    EXPECT_TRUE(log.Contains(Tavelund::Logging::Severity::Warning, "got no answer within 10 s"));

    // The request that was given up must not stay open, or this call would join it and never be
    // answered.
    fakes.advertisingId->responder.SetMode(android::AnswerMode::Now);
    EXPECT_EQ(service->GetAdvertisingIdInfoAsync().Result().ConsentStatus, ConsentStatus::Granted);
}

} // namespace
