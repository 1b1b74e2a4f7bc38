/*
 * Checks that messages sent by object and method name wait for the next frame, arrive in the order
 * sent and reach every matching component of the object. Messages that cannot be delivered, or
 * whose method throws, end up in the log and do not disturb the sender or later messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "tests/platform/engine/TestComponents.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;

using MessagesTest = EngineTest;

TEST_F(MessagesTest, MessagesFromOtherThreadsArriveInOrderInTheNextFrame)
{
    Counter& first = Make("Bridge").AddComponent<Counter>();
    Counter& second = engine::Scenes().FindObject("Bridge")->AddComponent<Counter>();
    std::thread sender([] {
        for (int i = 0; i < 100; ++i)
            engine::Messages::Send("Bridge", "SetText", std::to_string(i));
        engine::Messages::Send("Bridge", "Reset", "");
    });
    // Once the thread is joined, 101 messages have been sent, yet the text is still empty:
    // delivery belongs to the frame, not to Send.
    sender.join();
    // A count other than 0 makes the effect of the final Reset visible.
    first.count = 5;
    EXPECT_EQ(first.text, "");
    RunFrames(1);
    EXPECT_EQ(first.text, "99");
    EXPECT_EQ(second.text, "99");
    EXPECT_EQ(first.count, 0);
}

TEST_F(MessagesTest, UndeliverableMessagesAreWarnedAboutAndFailuresLogged)
{
    engine::Object& hidden = Make("Hidden");
    hidden.AddComponent<Counter>();
    // Hidden has a fitting component, but an inactive object counts as not found and gets the same
    // warning as a name nobody has.
    hidden.SetActive(false);
    Make("Plain");
    Make("Failing").AddComponent<Counter>();
    engine::Messages::Send("Nobody", "Reset", "");
    engine::Messages::Send("Hidden", "Reset", "");
    engine::Messages::Send("Plain", "Reset", "");
    engine::Messages::Send("Failing", "Fail", "");
    // This text is not a number, so the message fails on its argument, and the failure is logged
    // like an exception thrown by the method.
    engine::Messages::Send("Failing", "Add", "three");
    RunFrames(1);
    EXPECT_THAT(Log().Messages(engine::LogLevel::Warning),
        ElementsAre("Message 'Reset' to 'Nobody': no active object has that name",
            "Message 'Reset' to 'Hidden': no active object has that name",
            "Message 'Reset' to 'Plain': none of its components has that method"));
    EXPECT_THAT(Log().Messages(engine::LogLevel::Error),
        ElementsAre("Exception in Fail of 'Failing': counter failure",
            "Exception in Add of 'Failing': the method expects a number"));
}

} // namespace
} // namespace enginetest
