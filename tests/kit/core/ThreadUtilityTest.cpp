/*
 * Tests the queue that carries callbacks from worker threads to the main thread, and the helpers
 * that run a method in a named thread and log its result. The queue and the main thread id are
 * static, so the fixture sets both up again before each test. Workers only add callbacks; these
 * run when the test's own thread calls InvokeAwaitingCallbacks. That is why the tests can collect
 * results in plain vectors, without a lock.
 */
#include "KitTestSupport.h"

#include "base/TaskCompletionSource.h"
#include "kit/core/threads/ThreadUtility.h"

#include <gtest/gtest.h>

#include <atomic>

namespace kit_test {
namespace {

using Tavelund::Logging::Severity;
using Tavelund::Utility::ThreadUtility;

class ThreadUtilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ThreadUtility::SetMainThreadId();
        // Runs whatever an earlier test left in the shared queue, so that it can't run inside a
        // drain this test counts on.
        ThreadUtility::InvokeAwaitingCallbacks();
    }
};

TEST_F(ThreadUtilityTest, WorkerCallbacksRunInOrderAtTheNextDrain)
{
    std::vector<int> order;
    std::thread worker([&] {
        EXPECT_FALSE(ThreadUtility::IsMainThread());
        // The loop variable is captured by value because the callback runs after the loop, and the
        // worker itself, have ended.
        for (int i = 1; i <= 3; ++i)
            ThreadUtility::ExecuteOnMainThread([&order, i] {
                EXPECT_TRUE(ThreadUtility::IsMainThread());
                order.push_back(i);
            });
    });
    worker.join();
    // Checked after the join, when all three callbacks are queued, so an empty list proves they
    // wait for the drain.
    EXPECT_TRUE(order.empty());
    ThreadUtility::InvokeAwaitingCallbacks();
    EXPECT_EQ(order, (std::vector { 1, 2, 3 }));

    bool ranAtOnce = false;
    ThreadUtility::ExecuteOnMainThread([&] { ranAtOnce = true; });
    EXPECT_TRUE(ranAtOnce);
}

TEST_F(ThreadUtilityTest, CallbackQueuedDuringADrainWaitsForTheNext)
{
    int runs = 0;
    // The first drain runs only the outer callback, which queues the inner one. If a drain also
    // took new arrivals, a callback that queues itself again would never let it end.
    ThreadUtility::AddAwaitingCallback([&] { ThreadUtility::AddAwaitingCallback([&] { ++runs; }); });
    ThreadUtility::InvokeAwaitingCallbacks();
    EXPECT_EQ(runs, 0);
    ThreadUtility::InvokeAwaitingCallbacks();
    EXPECT_EQ(runs, 1);
}

TEST_F(ThreadUtilityTest, ThrowingCallbackIsLoggedAndTheDrainGoesOn)
{
    LogCapture log;
    std::vector<int> order;
    ThreadUtility::AddAwaitingCallback([&] { order.push_back(1); });
    // Placed between two good callbacks, so the result 1, 3 shows that the one behind the throw
    // still ran.
    ThreadUtility::AddAwaitingCallback([] { throw std::runtime_error("callback failed"); });
    ThreadUtility::AddAwaitingCallback([&] { order.push_back(3); });
    EXPECT_NO_THROW(ThreadUtility::InvokeAwaitingCallbacks());
    EXPECT_EQ(order, (std::vector { 1, 3 }));
    EXPECT_TRUE(log.Contains(Severity::Error, "callback failed"));
}

TEST_F(ThreadUtilityTest, ConcurrentProducersLoseNothing)
{
    constexpr int producers = 4;
    constexpr int perProducer = 5000;
    // One list per producer, written only by callbacks on the draining thread.
    std::vector<std::vector<int>> seen(producers);
    std::atomic<bool> go { false };
    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p) {
        threads.emplace_back([&, p] {
            // Holds the producers back until all threads exist, so that they compete for the
            // queue.
            while (!go) { }
            for (int i = 0; i < perProducer; ++i)
                ThreadUtility::ExecuteOnMainThread([&seen, p, i] { seen[p].push_back(i); });
        });
    }
    go = true;
    size_t drained = 0;
    auto total = [&] {
        size_t count = 0;
        for (const auto& list : seen)
            count += list.size();
        return count;
    };
    for (auto& thread : threads) {
        // Draining before each join makes drains overlap with producers still adding. Whatever is
        // added later is left for the drain after the last join, which brings the total to 4 *
        // 5000 = 20000.
        ThreadUtility::InvokeAwaitingCallbacks();
        thread.join();
    }
    ThreadUtility::InvokeAwaitingCallbacks();
    drained = total();
    EXPECT_EQ(drained, static_cast<size_t>(producers * perProducer));
    for (const auto& list : seen) {
        ASSERT_EQ(list.size(), static_cast<size_t>(perProducer));
        // Order is promised within one producer only; callbacks of different producers may
        // interleave freely.
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    }
}

TEST_F(ThreadUtilityTest, WorkerThreadsLogTheirResult)
{
    LogCapture log;
    std::atomic<bool> finishedOnWorker { false };
    // The last argument runs on the worker even though the method throws, and the exception
    // doesn't leave the thread, where it would end the process.
    auto thread = ThreadUtility::RunMethodInThread(
        "Crunch", [] { throw std::runtime_error("boom"); }, [&] { finishedOnWorker = !ThreadUtility::IsMainThread(); });
    thread.join();
    EXPECT_TRUE(finishedOnWorker);
    EXPECT_TRUE(log.Contains(Severity::Info, "[Thread / Crunch] Started"));
    EXPECT_TRUE(log.Contains(Severity::Error, "Exception while executing thread:\nboom"));
    EXPECT_TRUE(log.Contains(Severity::Info, "[Thread / Crunch] Result: Unexpected error"));

    ThreadUtility::RunMethodInThread("Fine", [] {}).join();
    EXPECT_TRUE(log.Contains(Severity::Info, "[Thread / Fine] Result: Success"));

    // A null method still yields a thread that can be joined; the error appears in the log and is
    // not thrown at the caller.
    ThreadUtility::RunMethodInThread("Missing", nullptr).join();
    EXPECT_TRUE(log.Contains(Severity::Error, "Target method passed to the thread is null"));
}

TEST_F(ThreadUtilityTest, AsyncWorkerAwaitsItsTask)
{
    LogCapture log;
    base::TaskCompletionSource<> source;
    auto thread = ThreadUtility::RunMethodInThreadAsync("Waiter", [&] { return source.GetTask(); });
    // The task must be settled before the join: the worker waits for it, so joining first would
    // never return.
    source.TrySetCanceled();
    thread.join();
    EXPECT_TRUE(log.Contains(Severity::Info, "[Thread / Waiter] Result: Async task cancelled."));

    ThreadUtility::RunMethodInThreadAsync("Done", [] { return base::Task<>::Completed(); }).join();
    EXPECT_TRUE(log.Contains(Severity::Info, "[Thread / Done] Result: Success"));
}

} // namespace
} // namespace kit_test
