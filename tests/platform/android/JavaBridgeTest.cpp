/*
 * Tests the C++ side of the Java bridge: handle counting, static and object calls, callbacks
 * through proxies, typed bundles and messages to scene objects. SetUp sends the engine's trace to
 * a string and installs fake Java classes, so a test makes real bridge calls and then reads the
 * fakes' records, the listener's answers or the trace. Answers may arrive on other threads, so
 * they have to be joined before their results are read and before the runtime is cleared.
 */
#include "platform/android/JavaBundle.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaFakes.h"
#include "platform/android/JavaProxy.h"
#include "platform/android/JavaRuntime.h"
#include "platform/android/JavaSceneMessages.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>

namespace {

using namespace android;

class JavaBridgeTest : public support::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The trace writes into a member of the fixture, so TearDown has to detach it before the
        // fixture is destroyed.
        Engine().GetTrace().SetOutput(&trace);
        fakes = JavaFakes::Install();
    }

    void TearDown() override
    {
        // A pending answer still calls into listeners and the runtime, so the threads are joined
        // before anything is cleared.
        fakes.JoinAnswers();
        JavaRuntime::Clear();
        Engine().GetTrace().SetOutput(nullptr);
        EngineFixture::TearDown();
    }

    std::shared_ptr<JavaProxy> AdvertisingListener(
        std::vector<std::thread::id>& threads, std::vector<JavaArgs>& answers)
    {
        auto listener = std::make_shared<JavaProxy>("com.tavelund.gaid.hostproxy.HostProxyListener");
        // Both lists are captured by reference and filled without a lock. They must outlive the
        // last answer, and when another thread answers they may be read only after JoinAnswers.
        listener->On("AdvertisingIdInfoReceived", [&](const JavaArgs& args) {
            threads.push_back(std::this_thread::get_id());
            answers.push_back(args);
        });
        return listener;
    }

    std::ostringstream trace;
    JavaFakes fakes;
};

TEST_F(JavaBridgeTest, HandlesAreCountedUntilReleasedAndMissingClassesThrow)
{
    // Only the difference from this count matters, as other handles may already be alive.
    int before = JavaRuntime::LiveHandles();
    {
        JavaClass locale("java.util.Locale");
        JavaObjectRef object(locale.CallStatic("getDefault").As<std::shared_ptr<JavaObject>>());
        EXPECT_EQ(object.Call("getLanguage").As<std::string>(), "en");
        // One handle for the class and one for the object it returned; disposing of the class
        // takes the count from +2 to +1.
        EXPECT_EQ(JavaRuntime::LiveHandles(), before + 2);
        locale.Dispose();
        EXPECT_EQ(JavaRuntime::LiveHandles(), before + 1);
        // A disposed class refuses calls with a Java exception.
        EXPECT_THROW(locale.CallStatic("getDefault"), JavaException);
    }
    // The destructor of the disposed class does not release its handle again: the count ends at
    // the start value, not one below it.
    EXPECT_EQ(JavaRuntime::LiveHandles(), before);
    // An unknown class fails at construction, an unknown method only when it is called.
    EXPECT_THROW(JavaClass("com.example.Missing"), JavaException);
    EXPECT_THROW(JavaClass("java.util.Locale").CallStatic("nope"), JavaException);
}

TEST_F(JavaBridgeTest, CallsAndCallbacksAreTracedWithIdentifiersMasked)
{
    fakes.advertisingId->SetAnswer(false, "abcdef-123456-secret");
    std::vector<std::thread::id> threads;
    std::vector<JavaArgs> answers;
    JavaClass(FakeAdvertisingId::JavaClassName)
        .CallStatic("fetchAdvertisingIdInfo", AdvertisingListener(threads, answers));
    ASSERT_EQ(answers.size(), 1u);
    // The listener gets the identifier in full; only the trace is masked, keeping the first four
    // characters, so abcdef-123456-secret is written as abcd****.
    EXPECT_EQ(answers[0].at(1).As<std::string>(), "abcdef-123456-secret");
    EXPECT_NE(trace.str().find("\"kind\":\"java.call\""), std::string::npos);
    EXPECT_NE(trace.str().find("\"kind\":\"java.callback\""), std::string::npos);
    EXPECT_NE(trace.str().find("abcd****"), std::string::npos);
    // Searches the whole trace, so neither the call nor the callback entry may leak the tail.
    EXPECT_EQ(trace.str().find("secret"), std::string::npos);
}

TEST_F(JavaBridgeTest, FakesAnswerAsScripted)
{
    struct Case {
        AnswerMode mode;
        bool throws;
        size_t answeredInCall;
        size_t answeredLater;
    };
    // Now answers inside the call, Later waits for DeliverPending, OtherThread answers from a
    // thread of its own, Error throws and never answers, and Never stays silent.
    for (const auto& row : { Case { AnswerMode::Now, false, 1, 1 }, Case { AnswerMode::Later, false, 0, 1 },
             Case { AnswerMode::OtherThread, false, 0, 1 }, Case { AnswerMode::Error, true, 0, 0 },
             Case { AnswerMode::Never, false, 0, 0 } }) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        std::vector<std::thread::id> threads;
        std::vector<JavaArgs> answers;
        auto listener = AdvertisingListener(threads, answers);
        fakes.advertisingId->responder.SetMode(row.mode);
        JavaClass gaid(FakeAdvertisingId::JavaClassName);
        if (row.throws)
            EXPECT_THROW(gaid.CallStatic("fetchAdvertisingIdInfo", listener), JavaException);
        else
            gaid.CallStatic("fetchAdvertisingIdInfo", listener);
        // With another thread the answer may or may not have arrived yet, and reading the list now
        // would race with it.
        if (row.mode != AnswerMode::OtherThread) {
            EXPECT_EQ(answers.size(), row.answeredInCall);
        }
        // Releases what Later held back, while the join waits for OtherThread. After both, the
        // number of answers is final in all modes.
        fakes.advertisingId->responder.DeliverPending();
        fakes.JoinAnswers();
        EXPECT_EQ(answers.size(), row.answeredLater);
        // The size check above does not stop the test, so an empty list has to be ruled out before
        // its first entry is read.
        if (row.mode == AnswerMode::OtherThread && !threads.empty()) {
            EXPECT_NE(threads[0], std::this_thread::get_id());
        }
    }
    // Five rows, five calls: the one that throws is recorded as well.
    EXPECT_EQ(fakes.advertisingId->calls.Count("fetchAdvertisingIdInfo"), 5u);
}

TEST_F(JavaBridgeTest, BundlesKeepTheirTypedPutsAndProxiesRefuseUnknownMethods)
{
    auto bundle = JavaObjectRef::New(JavaBundle::JavaClassName);
    bundle.Call("putInt", "level", int32_t { 4 });
    bundle.Call("putString", "name", "roof");
    // Entries keep the order of the puts and the name of the put method, so an int and a string
    // put remain distinguishable.
    auto entries = std::dynamic_pointer_cast<JavaBundle>(bundle.Object())->Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].putMethod, "putInt");
    EXPECT_EQ(entries[0].value.As<int32_t>(), 4);
    // A put without its value is refused.
    EXPECT_THROW(bundle.Call("putInt", "level"), JavaException);

    JavaProxy proxy("com.example.Listener");
    // No handler was registered with On, so the call throws instead of being dropped.
    EXPECT_THROW(proxy.Call("Unknown", {}), JavaException);
}

TEST_F(JavaBridgeTest, SceneMessagesAreTracedAndQueuedForTheEngine)
{
    // This test makes no object of that name. Sending traces the message at once, and the frame
    // that handles the queue must cope with the missing receiver.
    JavaSceneMessages::Send("core_default_pp_tos_view", "NativePopupClosed", "");
    EXPECT_NE(trace.str().find("\"kind\":\"java.message\""), std::string::npos);
    EXPECT_NO_THROW(RunFrames(1));
}

} // namespace
