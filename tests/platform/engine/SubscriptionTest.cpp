/*
 * Checks what becomes of an event subscription when the component on either end is destroyed.
 * Listener subscribes to Publisher's event either with a plain handler, which stays listed but is
 * skipped once its target is gone, or through a Connection member, which takes the subscription
 * off the list when its owner goes. Destruction needs a frame, so the tests run one before they
 * look at the result.
 */
#include <gtest/gtest.h>

#include "base/Event.h"
#include "tests/platform/engine/TestComponents.h"

namespace enginetest {
namespace {

// Publishes an event other components subscribe to.
class Publisher : public engine::Behaviour {
public:
    base::Event<int> Changed;
};

// Subscribes with a raw `this`, or through a connection it owns.
class Listener : public engine::Behaviour {
public:
    // Points into the fixture, so the total can still be read after the listener is destroyed. It
    // must be set before Hear runs.
    int* heard = nullptr;
    base::Connection connection;

    void Hear(int amount) { *heard += amount; }
    base::Event<int>::Handler Handler() { return base::Event<int>::Handler::Bind<&Listener::Hear>(this); }
};

class SubscriptionTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        publisher_ = &Make("Publisher").AddComponent<Publisher>();
        listener_ = &Make("Listener").AddComponent<Listener>();
        listener_->heard = &heard_;
    }

    void DestroyListener()
    {
        engine::Destroy(listener_->GetObject());
        RunFrames(1);
        ASSERT_EQ(engine::Scenes().FindObject("Listener"), nullptr);
    }

    Publisher* publisher_ = nullptr;
    Listener* listener_ = nullptr;
    int heard_ = 0;
};

TEST_F(SubscriptionTest, HandlerBoundToADestroyedComponentIsSkipped)
{
    publisher_->Changed.Add(listener_->Handler());
    publisher_->Changed.Raise(1);
    ASSERT_EQ(heard_, 1);

    DestroyListener();
    publisher_->Changed.Raise(5);
    EXPECT_EQ(heard_, 1);
    EXPECT_EQ(publisher_->Changed.Count(), 1u); // still listed, as nothing removed it
}

TEST_F(SubscriptionTest, ConnectionIsRemovedWithItsOwner)
{
    listener_->connection = publisher_->Changed.Connect(listener_->Handler());
    publisher_->Changed.Raise(2);
    EXPECT_EQ(heard_, 2);

    DestroyListener();
    EXPECT_TRUE(publisher_->Changed.Empty());
}

TEST_F(SubscriptionTest, ConnectionOutlivingThePublisherIsHarmless)
{
    listener_->connection = publisher_->Changed.Connect(listener_->Handler());
    engine::Destroy(publisher_->GetObject());
    RunFrames(1);
    // The publisher and its event are gone by now, and the second call finds nothing left to undo;
    // neither may fail.
    listener_->connection.Disconnect();
    listener_->connection.Disconnect();
    DestroyListener();
    EXPECT_EQ(heard_, 0);
}

} // namespace
} // namespace enginetest
