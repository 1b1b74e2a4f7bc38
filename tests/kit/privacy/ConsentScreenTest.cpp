/*
 * Tests the consent screens on both sides of the Java boundary: the JSON request they send and the
 * states they make from the JSON answer. Some tests show a screen object directly, others go
 * through the consent service. The fake screen's answer mode sets the control flow: the task may
 * be complete on return, need the answer thread and a frame, wait for a delivery by hand, or
 * fault. Request and answer lines carry a bit mask of consent types, so one line can speak for
 * several states. A single screen may be open at a time, so several tests show another one to
 * prove that the last was released.
 */
#include "tests/kit/privacy/PrivacyViewsFixture.h"

#include "kit/privacy/screens/ConsentManagementScreen.h"
#include "kit/privacy/screens/ConsentScreen.h"

#include "platform/android/JavaRuntime.h"

#include <gtest/gtest.h>

namespace {

using namespace Tavelund::Privacy;
using android::AnswerMode;
using Configuration::ConsentScreenConfigNode;
using engine::LogLevel;
using Tavelund::Serialization::Json::Json;

// Besides the overlap test, the unreadable-answer test uses this text to rule out that a failure
// came from a screen still held by the previous request.
constexpr const char* MultipleScreens = "Can't show multiple consent screens at once";

class ConsentScreenTest : public privacy_test::PrivacyViewsFixture {
protected:
    base::Task<ConsentViewResult> ShowFirstRun(std::vector<ConsentState> states)
    {
        return Keep(std::make_shared<ConsentScreen>()).Show(std::move(states));
    }

    // Gives a JSON null when no request was sent, so lookups in a test fail there instead of on a
    // parse.
    nlohmann::json SentRequest() const
    {
        auto request = fakes.consentScreen->LastRequest();
        return request ? nlohmann::json::parse(*request) : nlohmann::json();
    }
};

TEST_F(ConsentScreenTest, TheFirstRunRequestWithoutLocalisationIsExactlyTheDefaultRequest)
{
    Start();
    // The request is captured but gets no answer, so the task is still open at the end of the
    // test.
    fakes.consentScreen->responder.SetMode(AnswerMode::Never);
    auto shown = ShowFirstRun(Unknown({ PP, Analytics, Profiling, Over16 }));

    // The comparison is on text, so key order and escaping count as well. Four states give three
    // lines: type 17 is 1 + 16, the privacy policy and the age check merged into one required
    // line. The part with the typographic apostrophe is an ordinary literal, because a raw string
    // would keep the escape as written.
    const std::string expected = R"({"body":")" + Json::Escape(ConsentScreenConfigNode::DefaultRequestHtmlBody()) +
        R"(","confirmButtonTitle":"Play","consents":[)"
        R"({"type":4,"required":false,"prompt":"Personalized ads and content",)"
        R"("consentUrls":[{"label":null,"url":"https://legal.example/privacy?layout=mobile"}],"hidden":false,"granted":false},)"
        R"({"type":2,"required":false,"prompt":"Content performance and game/app improvement analytics",)"
        R"("consentUrls":[{"label":null,"url":"https://legal.example/privacy?layout=mobile"}],"hidden":false,"granted":false},)"
        R"({"type":17,"required":true,"prompt":"I hereby confirm that I am over 16 years old and have read and agreed to )"
        "Pellora\u2019s terms of service and privacy policy"
        R"(","consentUrls":[{"label":"Terms of Service","url":"https://legal.example/terms?layout=mobile"},)"
        R"({"label":"Privacy Policy","url":"https://legal.example/privacy?layout=mobile"}],"hidden":false,"granted":false}],)"
        R"("pauseGame":true})";
    EXPECT_EQ(fakes.consentScreen->LastRequest(), expected);
    // With no localization the request still goes out with the built-in texts, and the error is
    // logged beside it.
    EXPECT_TRUE(Log().Contains(
        LogLevel::Error, "There is no Localization module in the project. Check your Consent Screen Config Node."));
    auto body = ConsentScreenConfigNode::DefaultRequestHtmlBody();
    EXPECT_TRUE(body.starts_with("<body style=\"font-family:sans-serif;font-size:1.75em;padding:1em;\">\n\t<h2>"));
    EXPECT_NE(body.find("<li>troubleshoot technical issues</li>"), std::string::npos);
    EXPECT_FALSE(shown.IsCompleted());
}

TEST_F(ConsentScreenTest, TheManagementScreenSendsItsLinesInOrderAndMapsTheCombinedLineBack)
{
    Start();
    // The answer has no line for type 8, and its type 0 line matches none of the states.
    fakes.consentScreen->SetRawAnswer(
        R"({"consents":[{"type":4,"granted":false},{"type":2,"granted":false},{"type":17,"granted":true},{"type":0,"granted":true}]})");
    auto shown = Keep(std::make_shared<ConsentManagementScreen>())
                     .Show({ { PP, Granted }, { Analytics, Denied }, { Profiling, Granted }, { AdId, Granted },
                         { Over16, Granted } });
    // Join waits for the answering thread; the frame after it lets the answer reach the task.
    fakes.consentScreen->responder.Join();
    RunFrames(1);

    auto request = SentRequest();
    std::vector<nlohmann::json> lines;
    for (const auto& line : request["consents"])
        lines.push_back({ line["type"], line["required"], line["prompt"], line["consentUrls"].size(), line["hidden"],
            line["granted"] });
    const nlohmann::json noPrompt;
    // Each row is type, required, prompt, number of links, hidden, granted. The lines follow the
    // screen's own order, not that of the states passed in. Hidden lines have no prompt and no
    // links but still carry their current status, and the two data requests use type 0 because
    // they stand for no consent type.
    EXPECT_EQ(lines,
        (std::vector<nlohmann::json> { { 4, false, "Personalized ads and content", 1, false, true },
            { 2, false, "Content performance and game/app improvement analytics", 1, false, false },
            { 17, true, noPrompt, 0, true, true }, { 8, false, noPrompt, 0, true, true },
            { 0, false, "Access or modify my data", 1, false, false },
            { 0, false, "Remove all my data", 1, false, false } }));
    EXPECT_EQ(request["consents"][5]["consentUrls"][0],
        (nlohmann::json { { "label", nullptr }, { "url", PrivacyPolicyUrl } }));
    EXPECT_EQ(request["confirmButtonTitle"], "Save");
    EXPECT_EQ(request["body"], ConsentScreenConfigNode::DefaultManagementHtmlBody());
    // The management body differs from the first-run body, which has a heading.
    EXPECT_EQ(request["body"].get<std::string>().find("<h2>"), std::string::npos);

    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(*shown.Result().ConsentsStates(),
        (std::vector<ConsentState> {
            { PP, Granted }, { Analytics, Denied }, { Profiling, Denied }, { AdId, Denied }, { Over16, Granted } }));
}

TEST_F(ConsentScreenTest, TheAnswerLinesDecideTheStatesTheyCover)
{
    Start();
    // Answers arrive inside the call, so each row completes without running a frame and leaves the
    // screen free for the next row.
    fakes.consentScreen->responder.SetMode(AnswerMode::Now);
    struct Case {
        const char* answer;
        std::vector<ConsentStatus> statuses; // of PP, Analytics, Profiling, Over16
    };
    // A state is granted when a granted line contains its bits, and denied otherwise. Type 17
    // holds bits 1 and 16, so it decides the first and last state together; type 1 decides the
    // first alone. An empty list or a type 0 line covers nothing and so denies all four.
    const Case cases[] = {
        { R"({"consents":[{"type":4,"granted":false},{"type":2,"granted":false},{"type":17,"granted":true}]})",
            { Granted, Denied, Denied, Granted } },
        { R"({"consents":[{"type":4,"granted":true},{"type":2,"granted":true},{"type":17,"granted":false}]})",
            { Denied, Granted, Granted, Denied } },
        { R"({"consents":[]})", { Denied, Denied, Denied, Denied } },
        { R"({"consents":[{"type":0,"granted":true}]})", { Denied, Denied, Denied, Denied } },
        // A line covers a state only with every bit of its type.
        { R"({"consents":[{"type":1,"granted":true}]})", { Granted, Denied, Denied, Denied } },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.answer);
        fakes.consentScreen->SetRawAnswer(row.answer);
        auto shown = ShowFirstRun(Unknown({ PP, Analytics, Profiling, Over16 }));
        ASSERT_TRUE(shown.IsCompleted());
        std::vector<ConsentStatus> statuses;
        for (const auto& state : *shown.Result().ConsentsStates())
            statuses.push_back(state.ConsentStatus());
        EXPECT_EQ(statuses, row.statuses);
    }
}

TEST_F(ConsentScreenTest, AnAnswerFromTheJavaThreadIsAppliedOnlyAfterTheNextFrame)
{
    Start();
    auto asked = consent->AskForConsentAsync(Analytics);
    // The Java side has answered once this returns, yet the task stays open and the status unknown
    // until a frame runs on the engine's side.
    fakes.consentScreen->responder.Join();
    EXPECT_FALSE(asked.IsCompleted());
    EXPECT_EQ(consent->GetConsentStatus(Analytics), ConsentStatus::Unknown);

    RunFrames(1);
    ASSERT_TRUE(asked.IsCompleted());
    // One type was asked for, but its screen is shared, so the result holds the states of four
    // types.
    EXPECT_EQ(asked.Result().ConsentsStates()->size(), 4u);
    EXPECT_EQ(consent->GetConsentStatus(Analytics), Granted);
    EXPECT_EQ(consent->GetConsentStatus(Over16), Granted);
}

TEST_F(ConsentScreenTest, AnUnreadableAnswerEndsTheRequestWithAnErrorAndFreesTheScreen)
{
    Start();
    fakes.consentScreen->responder.SetMode(AnswerMode::Now);
    // The first two are not JSON at all; the others parse but hold no list of consents. All of
    // them must end as a failed result, not as a task that stays open.
    for (const char* answer : { "", "not json", "null", "[1,2]", R"({"granted":true})" }) {
        SCOPED_TRACE(answer);
        fakes.consentScreen->SetRawAnswer(answer);
        auto asked = consent->AskForConsentAsync(Analytics);
        ASSERT_TRUE(asked.IsCompleted());
        ASSERT_TRUE(asked.Result().IsFailure());
        // From the second round on, this would be the error if the round before had left the
        // screen occupied.
        EXPECT_NE(*asked.Result().Error(), MultipleScreens);
        EXPECT_EQ(consent->GetConsentStatus(Analytics), ConsentStatus::Unknown);
    }
    fakes.consentScreen->SetGrantAll(true);
    // A readable answer after all the failures shows that the service can still complete a
    // request.
    auto asked = consent->AskForConsentAsync(Analytics);
    ASSERT_TRUE(asked.IsCompleted());
    EXPECT_FALSE(asked.Result().IsFailure());
}

TEST_F(ConsentScreenTest, OverlappingRequestsShowOneScreenAndTheFirstGoesOn)
{
    Start();
    // The answer is held back until DeliverPending, which keeps the first screen open while the
    // second request arrives.
    fakes.consentScreen->responder.SetMode(AnswerMode::Later);
    auto first = consent->AskForConsentAsync(Analytics);
    auto second = consent->AskForConsentAsync(Profiling);
    ASSERT_TRUE(second.IsCompleted());
    // The second request is refused at once; it neither queues nor reaches Java, as the single
    // requestDisplay call shows.
    EXPECT_EQ(second.Result().Error(), MultipleScreens);
    EXPECT_EQ(fakes.consentScreen->calls.Count("requestDisplay"), 1u);

    EXPECT_EQ(fakes.consentScreen->responder.DeliverPending(), 1u);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.Result().ConsentsStates()->size(), 4u);
    // The refused request was for this type, but the first request's screen covered it too.
    EXPECT_EQ(consent->GetConsentStatus(Profiling), Granted);
}

TEST_F(ConsentScreenTest, TranslatedTextsShowMissingKeysAsTheKeyAndOnlyTheGivenTypesAreAsked)
{
    // Only the button has a translation, so the other texts in the request appear as their keys.
    UseTranslations({ { "consent_screen_play_button_label", "Jouer" } });
    Start();
    fakes.consentScreen->responder.SetMode(AnswerMode::Now);
    auto shown = ShowFirstRun({ { Analytics, Granted } });

    auto request = SentRequest();
    EXPECT_EQ(request["confirmButtonTitle"], "Jouer");
    EXPECT_EQ(request["body"], "consent_screen_request_html_body");
    // One state was passed in, so there is one line, and its granted status is sent along as the
    // starting value.
    ASSERT_EQ(request["consents"].size(), 1u);
    EXPECT_EQ(request["consents"][0]["type"], 2);
    EXPECT_EQ(request["consents"][0]["prompt"], "consent_screen_analytics_prompt");
    EXPECT_EQ(request["consents"][0]["granted"], true);
    // A missing key is not logged as an error, unlike a missing localization module.
    EXPECT_EQ(Log().Count(LogLevel::Error), 0u);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(*shown.Result().ConsentsStates(), (std::vector<ConsentState> { { Analytics, Granted } }));
}

TEST_F(ConsentScreenTest, AFailingJavaCallFailsTheShowReleasesTheClassAndFreesTheScreen)
{
    Start();
    // The count of live Java handles is taken before the failing call, so a handle left behind by
    // the error path shows up as a difference.
    int handles = android::JavaRuntime::LiveHandles();
    fakes.consentScreen->responder.SetMode(AnswerMode::Error);
    auto failed = ShowFirstRun(Unknown({ Analytics }));
    ASSERT_TRUE(failed.IsCompleted());
    // Here the task itself faults, whereas an unreadable answer completes the task with a failed
    // result.
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(android::JavaRuntime::LiveHandles(), handles);

    fakes.consentScreen->responder.SetMode(AnswerMode::Now);
    auto shown = ShowFirstRun(Unknown({ Analytics }));
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(*shown.Result().ConsentsStates(), (std::vector<ConsentState> { { Analytics, Granted } }));
}

} // namespace
