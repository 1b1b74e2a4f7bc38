/*
 * Tests frame, timer, interval, delay and subject streams without an engine. The fixture keeps its
 * own game and real clocks, adds to them for each frame and passes the totals to the shared
 * rx::Streams(), Update first and LateUpdate second. Because that object outlives a single test,
 * it is cleared before and after each one. Subjects and properties need no frames, since they
 * deliver during the call itself.
 */
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Drives the streams by hand: each frame advances game time by `game` and real time by `real`.
class StreamsTest : public testing::Test {
protected:
    void SetUp() override
    {
        rx::Streams().Clear();
        // Starting from the current times keeps the totals passed to Update from running backwards
        // if an earlier test has already advanced the shared streams.
        gameTime = rx::Streams().Now(rx::TimeKind::Game);
        realTime = rx::Streams().Now(rx::TimeKind::Real);
    }
    void TearDown() override { rx::Streams().Clear(); }

    void Frame(double game = 0.1, double real = 0.1)
    {
        gameTime += game;
        realTime += real;
        rx::Streams().Update(gameTime, realTime);
        rx::Streams().LateUpdate();
    }
    void Frames(int count, double game = 0.1, double real = 0.1)
    {
        for (int i = 0; i < count; ++i)
            Frame(game, real);
    }

    double gameTime = 0.0;
    double realTime = 0.0;
};

TEST_F(StreamsTest, FrameStreamsTickEveryFrameUntilDisposed)
{
    std::string log;
    rx::Disposable update = rx::EveryUpdate().Subscribe([&] { log += "u"; });
    // The returned Disposable is dropped, yet the stream keeps ticking: letting go of it does not
    // end the subscription.
    rx::EveryLateUpdate().Subscribe([&] { log += "l"; });
    Frames(2);
    update.Dispose();
    Frame();
    EXPECT_EQ(log, "ulull");
    EXPECT_TRUE(update.IsDisposed());
}

TEST_F(StreamsTest, SubscriptionMadeDuringATickStartsNextFrame)
{
    int inner = 0;
    // Declared ahead of the subscription so that the callback can capture it and end its own
    // stream while running, which leaves a single inner subscription.
    rx::Disposable outer;
    outer = rx::EveryUpdate().Subscribe([&] {
        rx::EveryUpdate().Subscribe([&] { ++inner; });
        outer.Dispose();
    });
    Frame();
    EXPECT_EQ(inner, 0);
    Frame();
    EXPECT_EQ(inner, 1);
}

TEST_F(StreamsTest, GameTimersWaitWhileTimeStandsStillAndRealTimersDoNot)
{
    int game = 0;
    int real = 0;
    rx::Timer(0.25f).Subscribe([&] { ++game; });
    rx::Timer(0.25f, rx::TimeKind::Real).Subscribe([&] { ++real; });
    Frames(5, 0.0, 0.1);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    // Game time is now 0.2 s, still short of 0.25 s; the ten frames that follow carry it past.
    Frames(2);
    EXPECT_EQ(game, 0);
    Frames(10);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(real, 1);
    // Both timers leave the list once they have fired, without a Dispose.
    EXPECT_EQ(rx::Streams().Count(), 0u);
}

TEST_F(StreamsTest, IntervalTicksEveryPeriodAndDisposingCancels)
{
    int ticks = 0;
    rx::Disposable interval = rx::Interval(0.25f).Subscribe([&] { ++ticks; });
    Frames(8, 0.125, 0.125); // 1 s
    EXPECT_EQ(ticks, 4);
    Frame(1.0); // a long frame catches up on every period it covered
    EXPECT_EQ(ticks, 8);
    interval.Dispose();
    Frames(10);
    EXPECT_EQ(ticks, 8);

    int everyFrame = 0;
    // A period of zero would have no end of ticks to catch up on, so it gives one per frame.
    rx::Interval(0.0f).Subscribe([&] { ++everyFrame; });
    Frames(3);
    EXPECT_EQ(everyFrame, 3);
}

TEST_F(StreamsTest, DelayedFramesArriveLaterAndDisposingDropsThePendingOnes)
{
    std::vector<double> arrivals;
    rx::Disposable delayed = rx::EveryUpdate().Delay(0.15f).Subscribe([&] { arrivals.push_back(gameTime); });
    Frames(2);
    EXPECT_TRUE(arrivals.empty());
    Frame(); // 0.3 s: the tick of the first frame (0.1 s) is due
    ASSERT_EQ(arrivals.size(), 1u);
    // The ticks of 0.2 s and 0.3 s fall due at 0.35 s and 0.45 s, so these two frames bring one
    // each. Those of 0.4 s and 0.5 s are still waiting when the subscription is disposed.
    Frames(2);
    EXPECT_EQ(arrivals.size(), 3u);
    delayed.Dispose();
    Frames(5);
    EXPECT_EQ(arrivals.size(), 3u);
}

TEST_F(StreamsTest, WhereKeepsOnlyMatchingValues)
{
    rx::Subject<int> numbers;
    std::vector<int> even;
    numbers.AsObservable().Where([](int n) { return n % 2 == 0; }).Subscribe([&](int n) { even.push_back(n); });
    for (int n = 1; n <= 6; ++n)
        numbers.OnNext(n);
    EXPECT_EQ(even, (std::vector<int> { 2, 4, 6 }));
}

TEST_F(StreamsTest, SubjectDeliversInOrderAndSurvivesChangesDuringDelivery)
{
    rx::Subject<std::string> subject;
    std::string log;
    rx::Disposable second;
    subject.Subscribe([&](const std::string& v) {
        log += "1" + v;
        // The second subscriber has not had "a" yet and must now be skipped, while the one added
        // below first hears the next value, after the older ones.
        second.Dispose();
        subject.Subscribe([&](const std::string& w) { log += "3" + w; });
    });
    second = subject.Subscribe([&](const std::string& v) { log += "2" + v; });
    // The exception must neither leave OnNext nor keep the value from the subscriber after it.
    subject.Subscribe([](const std::string&) { throw std::runtime_error("subscriber fault"); });
    subject.Subscribe([&](const std::string& v) { log += "4" + v; });
    subject.OnNext("a");
    EXPECT_EQ(log, "1a4a");
    log.clear();
    subject.OnNext("b");
    EXPECT_EQ(log, "1b4b3b");
}

TEST_F(StreamsTest, ReactivePropertyTellsTheCurrentValueAndEveryChange)
{
    rx::ReactiveProperty<int> property(3);
    std::vector<int> seen;
    rx::Disposable subscription = property.Subscribe([&](int v) { seen.push_back(v); });
    // Subscribing has already delivered 3, and setting an equal value is not a change, so nothing
    // is sent.
    property.SetValue(3);
    property.SetValue(5);
    subscription.Dispose();
    property.SetValue(7);
    EXPECT_EQ(seen, (std::vector<int> { 3, 5 }));
    EXPECT_EQ(property.Value(), 7);
}

} // namespace
