/*
 * Runs one set of typed tests against both the plain and the thread-safe event, so the two must
 * keep the same rules for order, removal and connections. Recorders append their name and the
 * raised value to a shared log, which the tests compare with the expected order of calls. Two
 * further tests cover one type each: destroying the plain event inside its own raise, and using
 * the thread-safe one from several threads.
 */
#include "base/Event.h"
#include "base/ThreadSafeEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void On(int value) { log->push_back(name + std::to_string(value)); }
};

template<class E> class EventSemanticsTest : public ::testing::Test {
protected:
    using Handler = typename E::Handler;

    // Builds a new handler on each call, yet two made from the same recorder compare equal, so a
    // test can remove an entry without having kept the handler it added.
    Handler Record(Recorder& r) { return Handler::template Bind<&Recorder::On>(&r); }

    E event;
    std::vector<std::string> log;
    Recorder a { &log, "a" }, b { &log, "b" }, c { &log, "c" };
};

using EventTypes = ::testing::Types<base::Event<int>, base::ThreadSafeEvent<int>>;
TYPED_TEST_SUITE(EventSemanticsTest, EventTypes);

TYPED_TEST(EventSemanticsTest, RaisesInOrderOfAdding)
{
    this->event += this->Record(this->a);
    this->event += this->Record(this->b);
    this->event.Add(this->Record(this->a));
    this->event.Raise(1);
    EXPECT_EQ(this->log, (std::vector<std::string> { "a1", "b1", "a1" }));
    EXPECT_EQ(this->event.Count(), 3u);
}

TYPED_TEST(EventSemanticsTest, RemoveTakesTheLastAddedEqualHandler)
{
    this->event += this->Record(this->a);
    this->event += this->Record(this->b);
    this->event += this->Record(this->a);
    this->event += this->Record(this->c);
    // The list is a, b, a, c. Only the second a goes, so the first keeps its place ahead of b.
    this->event -= this->Record(this->a);
    this->event.Raise(0);
    EXPECT_EQ(this->log, (std::vector<std::string> { "a0", "b0", "c0" }));

    this->event.Remove(this->Record(this->a));
    this->event.Remove(this->Record(this->a)); // no longer there: no change
    this->log.clear();
    this->event.Raise(0);
    EXPECT_EQ(this->log, (std::vector<std::string> { "b0", "c0" }));
}

TYPED_TEST(EventSemanticsTest, RaiseRunsOverTheListAsItWasWhenItBegan)
{
    using Handler = typename TestFixture::Handler;
    auto& event = this->event;
    const Handler removeB = this->Record(this->b);
    const Handler addC = this->Record(this->c);
    // This handler edits the list while it is being raised: b is still to come and c lands at the
    // end. The running raise must see neither change.
    event += Handler::From([&](int) {
        event -= removeB;
        event += addC;
    });
    event += removeB;

    event.Raise(1);
    EXPECT_EQ(this->log, (std::vector<std::string> { "b1" })); // removed in the raise, still ran; c did not
    this->log.clear();
    // The list is now the lambda and c. The lambda adds c again during this raise, but that entry
    // waits for the next one, so "c2" is logged once.
    event.Raise(2);
    EXPECT_EQ(this->log, (std::vector<std::string> { "c2" }));
}

TYPED_TEST(EventSemanticsTest, EmptyCountAndClear)
{
    EXPECT_TRUE(this->event.Empty());
    this->event.Raise(0);
    this->event += this->Record(this->a);
    this->event += this->Record(this->b);
    EXPECT_FALSE(this->event.Empty());
    this->event.Clear();
    EXPECT_TRUE(this->event.Empty());
    EXPECT_EQ(this->event.Count(), 0u);
    this->event.Raise(0);
    EXPECT_TRUE(this->log.empty());
}

TYPED_TEST(EventSemanticsTest, ConnectionRemovesItsOwnEntryOnce)
{
    auto& event = this->event;
    event += this->Record(this->a);
    {
        // Equal to the entry added before it, so the connection has to remember its own entry:
        // removal by equality on the second Disconnect would take the plain one.
        base::Connection connection = event.Connect(this->Record(this->a));
        event += this->Record(this->b);
        event.Raise(1);
        connection.Disconnect();
        connection.Disconnect(); // harmless: the plain "a" added before stays
        EXPECT_EQ(event.Count(), 2u);
    }
    event.Raise(2);
    EXPECT_EQ(this->log, (std::vector<std::string> { "a1", "a1", "b1", "a2", "b2" }));
}

TYPED_TEST(EventSemanticsTest, ConnectionEndsWithItsOwnerAndAfterItsEvent)
{
    auto owner = std::make_unique<base::Connection>(this->event.Connect(this->Record(this->a)));
    base::Connection moved = this->event.Connect(this->Record(this->b));
    // Moving hands the entry over, so only one of the two objects can still remove it.
    base::Connection kept = std::move(moved);
    moved.Disconnect(); // emptied by the move
    EXPECT_EQ(this->event.Count(), 2u);

    // Destroying a connection removes its entry, which is why a stays silent in the raise below.
    owner.reset();
    this->event.Raise(1);
    EXPECT_EQ(this->log, (std::vector<std::string> { "b1" }));

    // Removed by equality first, then by the connection: the second finds nothing.
    this->event -= this->Record(this->b);
    kept.Disconnect();
    EXPECT_TRUE(this->event.Empty());

    auto gone = std::make_unique<TypeParam>();
    base::Connection late = gone->Connect(this->Record(this->c));
    gone.reset();
    // The event no longer exists here, so the connection must know that without touching it.
    late.Disconnect();
}

// Subscribing again through the same member replaces the earlier entry: the new one is last.
TYPED_TEST(EventSemanticsTest, ReconnectingReplacesTheEarlierEntry)
{
    base::Connection connection = this->event.Connect(this->Record(this->a));
    this->event += this->Record(this->b);
    // The new entry is added before the assignment drops the old connection, so the list is
    // briefly a, b, a. The old connection must take out the first a; removing the last equal entry
    // would leave a ahead of b.
    connection = this->event.Connect(this->Record(this->a));
    this->event.Raise(1);
    EXPECT_EQ(this->log, (std::vector<std::string> { "b1", "a1" }));
}

TYPED_TEST(EventSemanticsTest, AddOnceKeepsOneEntryAndMovesItLast)
{
    this->event.AddOnce(this->Record(this->a));
    this->event += this->Record(this->b);
    this->event.AddOnce(this->Record(this->a));
    this->event.Raise(1);
    EXPECT_EQ(this->log, (std::vector<std::string> { "b1", "a1" }));
}

TEST(EventTest, HandlerMayDestroyTheEventDuringARaise)
{
    auto event = std::make_unique<base::Event<>>();
    int after = 0;
    *event += base::Event<>::Handler::From([&] { event.reset(); });
    *event += base::Event<>::Handler::From([&] { ++after; });
    // The first handler frees the event while Raise is still running, so Raise may not rely on the
    // event's own members once a handler has returned. The second handler must still run.
    event->Raise();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(after, 1);
}

// Each thread adds its own handlers, raises, and removes half of them; afterwards exactly the
// other half must be left, whatever the interleaving.
TEST(ThreadSafeEventTest, ConcurrentAddRemoveRaiseLosesNothing)
{
    using Event = base::ThreadSafeEvent<int>;
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    Event event;
    std::vector<std::atomic<int>> hits(kThreads * kPerThread);

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            std::vector<Event::Handler> mine;
            for (int i = 0; i < kPerThread; ++i) {
                const int slot = t * kPerThread + i;
                // Each handler has a counter of its own, atomic because several threads may be
                // running the same handler at once.
                mine.push_back(Event::Handler::From([&hits, slot](int n) { hits[slot] += n; }));
                event += mine.back();
                // Raising 0 exercises the handlers present at that moment without changing a
                // counter, so only the final raise of 1 shows in hits.
                event.Raise(0);
            }
            // Removes the handlers with even i. As kPerThread is even, a slot has the parity of
            // its i: slot 403 is thread 2 with i = 3, and it stays.
            for (int i = 0; i < kPerThread; i += 2)
                event -= mine[i];
        });
    }
    for (auto& thread : threads)
        thread.join();

    ASSERT_EQ(event.Count(), size_t(kThreads * kPerThread / 2));
    event.Raise(1);
    for (int slot = 0; slot < kThreads * kPerThread; ++slot)
        EXPECT_EQ(hits[slot].load(), slot % 2) << "slot " << slot;
}

} // namespace
