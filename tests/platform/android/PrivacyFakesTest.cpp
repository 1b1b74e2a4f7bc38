/*
 * Tests the fake consent screen and the fake privacy popup themselves, so that view tests can rely
 * on how they answer. The screen replies through a listener with JSON, from a thread of its own;
 * the popup replies with a scene message, which is read back from the trace. In both cases the
 * responder is joined after the call, because only then is the answer certain to be there.
 */
#include "platform/android/JavaClass.h"
#include "platform/android/JavaFakes.h"
#include "platform/android/JavaProxy.h"
#include "platform/android/JavaRuntime.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

namespace {

using namespace android;

class PrivacyFakesTest : public support::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Engine().GetTrace().SetOutput(&trace);
        fakes = JavaFakes::Install();
    }

    void TearDown() override
    {
        // Answer threads can still write to the trace and call listeners, so they finish before
        // the runtime is cleared and the trace is detached.
        fakes.JoinAnswers();
        JavaRuntime::Clear();
        Engine().GetTrace().SetOutput(nullptr);
        EngineFixture::TearDown();
    }

    std::ostringstream trace;
    JavaFakes fakes;
};

TEST_F(PrivacyFakesTest, TheConsentScreenAnswersEveryLineOnceFromItsOwnThreadAsTold)
{
    // Both lines ask with granted false, so a true in the answer can only come from SetGrantAll.
    const std::string request =
        R"({"body":"b","consents":[{"type":2,"granted":false},{"type":17,"granted":false}],"pauseGame":true})";
    for (bool grant : { true, false }) {
        SCOPED_TRACE(grant);
        fakes.consentScreen->SetGrantAll(grant);
        std::mutex mutex;
        std::vector<std::pair<std::thread::id, std::string>> answers;
        auto listener = std::make_shared<JavaProxy>("com.tavelund.privacy.hostproxy.HostProxyListener");
        listener->On("ConsentUpdated", [&](const JavaArgs& args) {
            // The callback runs on the screen's thread, hence the lock. The checks below read
            // without it, which works because Join has already waited for that thread.
            std::lock_guard lock(mutex);
            answers.emplace_back(std::this_thread::get_id(), args.at(0).As<std::string>());
        });
        JavaObjectRef screen(
            JavaClass(FakeConsentScreen::JavaClassName).CallStatic("getInstance").As<std::shared_ptr<JavaObject>>());
        screen.Call("requestDisplay", request, listener);
        fakes.consentScreen->responder.Join();

        // Two consent lines give one callback that carries both, not one callback per line.
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_NE(answers[0].first, std::this_thread::get_id());
        // The answer repeats the types in the order of the request, with only granted replaced.
        auto lines = nlohmann::json::parse(answers[0].second)["consents"];
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0]["type"], 2);
        EXPECT_EQ(lines[1]["type"], 17);
        EXPECT_EQ(lines[0]["granted"], grant);
        EXPECT_EQ(lines[1]["granted"], grant);
        // The request is kept character for character, so view tests can compare the JSON they
        // sent.
        EXPECT_EQ(fakes.consentScreen->LastRequest(), request);
    }
}

TEST_F(PrivacyFakesTest, ThePopupSendsItsCloseToTheNamedObjectOnlyOnceShown)
{
    JavaClass popup(FakePrivacyPopup::JavaClassName);
    popup.CallStatic("ConfigureTosAndPrivacyPolicyPopup", true);
    fakes.privacyPopup->responder.Join();
    // Configuring alone must not produce a close. Join comes first, so a message sent from another
    // thread would already be in the trace.
    EXPECT_EQ(trace.str().find("\"java.message\""), std::string::npos);

    popup.CallStatic("ShowTosAndPrivacyPolicyPopup", "t", "d", "tos", "pp", "ack", "tos-url", "pp-url", "cancel");
    fakes.privacyPopup->responder.Join();
    std::istringstream lines(trace.str());
    std::vector<nlohmann::json> messages;
    // The trace holds one JSON object per line; parse throws on a line that is not JSON, which
    // fails the test.
    for (std::string line; std::getline(lines, line);) {
        auto parsed = nlohmann::json::parse(line);
        if (parsed["kind"] == "java.message") messages.push_back(parsed);
    }
    // Exactly one close per show. The object and method names are the address by which a view's
    // proxy receives it.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["object"], "core_default_pp_tos_view");
    EXPECT_EQ(messages[0]["method"], "NativePopupClosed");
    // The show takes eight texts; a call with a single one is refused as a Java exception.
    EXPECT_THROW(popup.CallStatic("ShowTosAndPrivacyPolicyPopup", "only one"), JavaException);
}

} // namespace
