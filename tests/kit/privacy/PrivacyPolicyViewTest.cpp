/*
 * Checks the privacy policy popup view against a faked Java popup: what the view sends to Java,
 * and how the close message turns into consent states. A test starts the kit, sets how the fake
 * answers where the default does not fit, then shows the view through ShowPopup. The mode has to
 * be set before the show, because the Java calls are made inside it. The outcome is read from the
 * calls the fake recorded and from the returned task. A close is handled in an engine frame, so
 * frames are run before a granted result is read.
 */
#include "tests/kit/privacy/PrivacyViewsFixture.h"

#include "kit/core/utility/NativeProxyUtility.h"
#include "kit/privacy/views/PrivacyPolicyView.h"

#include <gtest/gtest.h>

namespace {

using namespace Tavelund::Privacy;
using android::AnswerMode;
using engine::LogLevel;
using Tavelund::Native::NativeProxyUtility;

// Starts with a comma because Start pastes it after the last node of its config object.
constexpr const char* WithoutLocalization = R"(,"core.default_pp_screen":{"useLocalizationModule":false})";

class PrivacyPolicyViewTest : public privacy_test::PrivacyViewsFixture {
protected:
    // As the consent service does, the view is kept while it is shown.
    base::Task<ConsentViewResult> ShowPopup()
    {
        // Keep owns the view until TearDown, so the reference stays valid while the task is
        // pending. The result lists the types in the order given here.
        return Keep(std::make_shared<PrivacyPolicyView>()).Show(Unknown({ PP, Over16 }));
    }

    static PrivacyPolicyViewController* Proxy()
    {
        // Null once the view has removed its proxy, which is how the tests see that a close was
        // handled.
        return NativeProxyUtility::GetNativeProxy<PrivacyPolicyViewController>(PrivacyPolicyView::ProxyObjectName);
    }

    std::vector<std::string> CallNames() const
    {
        std::vector<std::string> names;
        for (const auto& call : fakes.privacyPopup->calls.Calls())
            names.push_back(call.method);
        return names;
    }

    std::vector<std::string> ShownTexts() const
    {
        std::vector<std::string> texts;
        // at(0) throws when no show was recorded, so a missing popup fails the test instead of
        // giving an empty list.
        auto shows = fakes.privacyPopup->calls.Of("ShowTosAndPrivacyPolicyPopup");
        for (const auto& arg : shows.at(0).args)
            texts.push_back(arg.As<std::string>());
        return texts;
    }
};

TEST_F(PrivacyPolicyViewTest, ThePopupIsConfiguredThenShownWithTheDefaultTextsInOrder)
{
    Start(WithoutLocalization);
    // Without an answer the popup stays open, so the calls can be read while the task is still
    // pending.
    fakes.privacyPopup->responder.SetMode(AnswerMode::Never);
    auto shown = ShowPopup();

    EXPECT_EQ(CallNames(),
        (std::vector<std::string> { "ConfigureTosAndPrivacyPolicyPopup", "ShowTosAndPrivacyPolicyPopup" }));
    EXPECT_EQ(fakes.privacyPopup->calls.Of("ConfigureTosAndPrivacyPolicyPopup").at(0).args.at(0).As<bool>(), true);
    // Java takes the texts by position: title, contents, two link labels, the accept label, the
    // two addresses, and the refusal text last.
    EXPECT_EQ(ShownTexts(),
        (std::vector<std::string> { "Important Notice",
            "I confirm I have read and accept the Privacy Policy and Terms of Service.", "Terms of Service",
            "Privacy Policy", "Accept & Continue", TermsOfServiceUrl, PrivacyPolicyUrl,
            "You need to accept the privacy policy first." }));
    EXPECT_EQ(Log().Count(LogLevel::Error), 0u);
    EXPECT_FALSE(shown.IsCompleted());
}

TEST_F(PrivacyPolicyViewTest, TextsComeFromTheLocalisationServiceOnlyWhenAskedAndPresent)
{
    struct Case {
        const char* node;
        bool translations;
        const char* title;
        bool missingServiceLogged;
    };
    // Localisation is on unless the node turns it off. With a service the title is translated;
    // without one the default text is used and an error is logged; turned off, the default text is
    // used without an error even though a service is bound.
    const Case cases[] = {
        { "", true, "Avis important", false },
        { "", false, "Important Notice", true },
        { WithoutLocalization, true, "Important Notice", false },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.node << " translations " << row.translations);
        // The rows share one test, so the application state, the log and the asked keys are reset
        // by hand before the next configuration starts.
        RestartApplication();
        Log().Clear();
        askedKeys.clear();
        // UseTranslations only switches this on, so a row without translations has to switch it
        // off itself.
        withTranslations = false;
        if (row.translations) UseTranslations({ { "pp_popup_title", "Avis important" } });
        Start(row.node);
        fakes.privacyPopup->responder.SetMode(AnswerMode::Never);
        auto shown = ShowPopup();
        EXPECT_EQ(ShownTexts().at(0), row.title);
        EXPECT_EQ(Log().Contains(LogLevel::Error,
                      "There is no Localization module in the project. Check your Privacy "
                      "Policy View Config Node."),
            row.missingServiceLogged);
        StopKit();
    }
    // The keys are cleared at the start of a row, so this speaks for the last one: the service was
    // bound but not asked for a single text.
    EXPECT_TRUE(askedKeys.empty());
}

TEST_F(PrivacyPolicyViewTest, TranslationsAreAskedInTheOrderOfThePopupsTexts)
{
    // With an empty table a key reads as itself, so the shown texts tell which key landed in which
    // position.
    UseTranslations({});
    Start();
    fakes.privacyPopup->responder.SetMode(AnswerMode::Never);
    auto shown = ShowPopup();
    const std::vector<std::string> keys { "pp_popup_title", "pp_popup_contents_both", "pp_tos_button_label",
        "pp_privacy_policy_button_label", "pp_ack_button_label", "pp_cancel_label" };
    EXPECT_EQ(askedKeys, keys);
    auto texts = ShownTexts();
    // Positions 0 to 4 hold the first five keys; 5 and 6 are the addresses, which are not
    // translated, so the sixth key is found at 7.
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 5),
        std::vector<std::string>(keys.begin(), keys.end() - 1));
    EXPECT_EQ(texts.at(7), "pp_cancel_label");
}

TEST_F(PrivacyPolicyViewTest, TheCloseGrantsEveryAskedTypeRemovesTheProxyAndASecondCloseIsIgnored)
{
    Start(WithoutLocalization);
    auto shown = ShowPopup();
    ASSERT_NE(Proxy(), nullptr);
    // Join waits for the fake's close, but the message is only queued for the engine. The task
    // therefore stays open until the frame below.
    fakes.privacyPopup->responder.Join();
    EXPECT_FALSE(shown.IsCompleted());

    RunFrames(1);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(*shown.Result().ConsentsStates(), (std::vector<ConsentState> { { PP, Granted }, { Over16, Granted } }));
    EXPECT_EQ(Proxy(), nullptr);

    // The proxy is gone by now, so this close has no receiver; it must not be logged as an error.
    android::FakePrivacyPopup::SendClosed();
    RunFrames(2);
    EXPECT_EQ(Log().Count(LogLevel::Error), 0u);
}

TEST_F(PrivacyPolicyViewTest, OverlappingPopupsShowOneAndBothClosesOfTheFirstAreTolerated)
{
    Start(WithoutLocalization);
    // The answer is held back, which keeps the first popup open while the second is requested.
    fakes.privacyPopup->responder.SetMode(AnswerMode::Later);
    auto first = ShowPopup();
    auto second = ShowPopup();
    ASSERT_TRUE(second.IsCompleted());
    // The refusal is an ordinary result carrying an error, not a faulted task, and it comes
    // without a frame and without a second Java show.
    EXPECT_EQ(second.Result().Error(), "Can't show multiple consent screens at once");
    EXPECT_EQ(fakes.privacyPopup->calls.Count("ShowTosAndPrivacyPolicyPopup"), 1u);

    // Two closes delivered in one frame: the proxy is already removed for the second.
    android::FakePrivacyPopup::SendClosed();
    android::FakePrivacyPopup::SendClosed();
    RunFrames(2);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.Result().ConsentsStates()->size(), 2u);
    EXPECT_EQ(Proxy(), nullptr);
    EXPECT_EQ(Log().Count(LogLevel::Error), 0u);

    // The count rising to 2 shows that closing the first popup lets a new one be shown.
    auto next = ShowPopup();
    EXPECT_EQ(fakes.privacyPopup->calls.Count("ShowTosAndPrivacyPolicyPopup"), 2u);
}

TEST_F(PrivacyPolicyViewTest, AFailingJavaCallFailsTheShowAndALateCloseTouchesNothing)
{
    Start(WithoutLocalization);
    fakes.privacyPopup->responder.SetMode(AnswerMode::Error);
    {
        // The scope ends the failed task before the late close arrives, so that close finds nobody
        // waiting for it.
        auto failed = ShowPopup();
        ASSERT_TRUE(failed.IsCompleted());
        EXPECT_TRUE(failed.IsFaulted());
    }
    // A failed show leaves its proxy registered, unlike a handled close, so the message below
    // still has a receiver.
    EXPECT_NE(Proxy(), nullptr);
    android::FakePrivacyPopup::SendClosed();
    RunFrames(1);
    EXPECT_EQ(Log().Count(LogLevel::Error), 0u);

    // Neither the failure nor the late close may block the next show.
    fakes.privacyPopup->responder.SetMode(AnswerMode::Now);
    auto shown = ShowPopup();
    RunFrames(1);
    EXPECT_TRUE(shown.IsCompleted());
}

} // namespace
