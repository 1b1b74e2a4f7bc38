/*
 * Exercises a coroutine task and the completion source that finishes it from outside. The
 * coroutines here run as soon as they are called, up to the first await of something unfinished;
 * completing the source then resumes them inside the completing call, on that thread. Results,
 * exceptions and cancellation pass from the awaited task to the one awaiting it, and a source that
 * goes away without an outcome cancels its task.
 */
#include "base/Task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using base::Task;
using base::TaskCanceled;
using base::TaskCompletionSource;

// Puts one more await between a task and its reader, to show that an outcome survives the hop.
template<class T> Task<T> Forward(Task<T> inner)
{
    co_return co_await inner;
}

Task<int> AddOne(Task<int> inner)
{
    co_return co_await inner + 1;
}

Task<> Throwing()
{
    throw std::runtime_error("boom");
    // Never reached, but it makes this function a coroutine. Without it the exception would leave
    // the call itself instead of being stored in the task.
    co_return;
}

Task<int> RecordResumingThread(Task<int> inner, std::thread::id& resumedOn)
{
    const int value = co_await inner;
    resumedOn = std::this_thread::get_id();
    co_return value;
}

// Records that the coroutine frame (and everything in it) was freed.
struct FrameProbe {
    bool* destroyed;
    ~FrameProbe() { *destroyed = true; }
};

TEST(TaskTest, AwaitingACompletedTaskFinishesAtOnce)
{
    const Task<int> task = AddOne(Task<int>::FromResult(41));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(task.Result(), 42);
    EXPECT_TRUE(Forward(Task<>::Completed()).IsCompleted());
}

TEST(TaskTest, AwaitersResumeWhenTheSourceCompletes)
{
    TaskCompletionSource<std::string> source;
    const Task<std::string> first = Forward(source.GetTask());
    const Task<std::string> second = Forward(source.GetTask());
    EXPECT_FALSE(first.IsCompleted());
    // Result does not wait: asking before completion throws.
    EXPECT_THROW(first.Result(), std::logic_error);

    // Both awaiters resume within this call, so their results can be read right after it. The
    // first outcome wins and later attempts return false.
    EXPECT_TRUE(source.TrySetResult("done"));
    EXPECT_FALSE(source.TrySetResult("late"));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_EQ(first.Result(), "done");
    EXPECT_EQ(second.Result(), "done");
}

TEST(TaskTest, ExceptionsPropagateToAwaiters)
{
    const Task<> thrower = Throwing();
    EXPECT_TRUE(thrower.IsFaulted());
    EXPECT_THROW(Forward(thrower).Result(), std::runtime_error);

    TaskCompletionSource<int> source;
    const Task<int> waiting = AddOne(source.GetTask());
    source.TrySetException(std::make_exception_ptr(std::out_of_range("late fault")));
    EXPECT_TRUE(waiting.IsFaulted());
    EXPECT_THROW(waiting.Result(), std::out_of_range);
}

TEST(TaskTest, CancellationTravelsUpTheChainAsAState)
{
    TaskCompletionSource<int> source;
    const Task<int> outer = AddOne(AddOne(source.GetTask()));
    EXPECT_TRUE(source.TrySetCanceled());
    EXPECT_TRUE(outer.IsCompleted());
    EXPECT_TRUE(outer.IsCanceled());
    // Cancellation is a state apart from a fault, although reading the result throws in both
    // cases.
    EXPECT_FALSE(outer.IsFaulted());
    EXPECT_THROW(outer.Result(), TaskCanceled);
}

TEST(TaskTest, AbandonedSourceCancelsItsTask)
{
    Task<> task;
    {
        TaskCompletionSource<> source;
        // The task outlives the source, which is destroyed at the end of this block without having
        // set an outcome.
        task = Forward(source.GetTask());
    }
    EXPECT_TRUE(task.IsCanceled());
}

TEST(TaskTest, CompletionOnAnotherThreadResumesTheAwaiterThere)
{
    TaskCompletionSource<int> source;
    std::thread::id resumedOn;
    const Task<int> awaiter = RecordResumingThread(source.GetTask(), resumedOn);

    std::thread worker([&] { source.TrySetResult(7); });
    const std::thread::id workerId = worker.get_id();
    worker.join();
    EXPECT_EQ(awaiter.Result(), 7);
    EXPECT_EQ(resumedOn, workerId);
}

// The worker completes while the main thread is in the middle of suspending.
TEST(TaskTest, CompletionRacingTheAwaitIsNeverLost)
{
    for (int round = 0; round < 300; ++round) {
        TaskCompletionSource<int> source;
        // The worker gets a copy of the source; copies share one task, so this completes the task
        // awaited below.
        std::thread worker([source, round]() mutable { source.TrySetResult(round); });
        Task<int> result = AddOne(source.GetTask());
        worker.join();
        // Once join returns the outcome is set. Whether the await found it ready or had suspended
        // first, AddOne must have finished by now.
        ASSERT_TRUE(result.IsCompleted()) << "round " << round;
        ASSERT_EQ(result.Result(), round + 1);
    }
}

TEST(TaskTest, DroppedTaskKeepsRunningAndFreesItsFrame)
{
    TaskCompletionSource<int> source;
    bool finished = false;
    bool frameFreed = false;
    // The returned task is dropped at once, so the coroutine has to keep itself alive. It takes
    // parameters instead of captures because the closure is a temporary that is gone before the
    // coroutine resumes.
    [](Task<int> inner, bool& finishedFlag, bool& freedFlag) -> Task<> {
        FrameProbe probe { &freedFlag };
        co_await inner;
        finishedFlag = true;
    }(source.GetTask(), finished, frameFreed);

    EXPECT_FALSE(finished);
    EXPECT_FALSE(frameFreed);
    source.TrySetResult(1);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(frameFreed);
}

TEST(TaskTest, FramesWaitingOnAnAbandonedSourceUnwind)
{
    bool frameFreed = false;
    bool sawCancel = false;
    {
        TaskCompletionSource<> source;
        [](Task<> inner, bool& freedFlag, bool& canceledFlag) -> Task<> {
            FrameProbe probe { &freedFlag };
            try {
                // The vanished source resumes this frame with TaskCanceled; left suspended, it
                // would never destroy its locals, probe among them.
                co_await inner;
            } catch (const TaskCanceled&) {
                canceledFlag = true;
            }
        }(source.GetTask(), frameFreed, sawCancel);
    }
    EXPECT_TRUE(sawCancel);
    EXPECT_TRUE(frameFreed);
}

TEST(TaskTest, EmptyTaskIsNotCompletedAndCannotBeAwaited)
{
    const Task<int> empty;
    EXPECT_FALSE(empty.IsCompleted());
    EXPECT_THROW(empty.Result(), std::logic_error);
    // The await throws inside Forward's coroutine, so the error lands in the returned task and not
    // in the caller.
    EXPECT_TRUE(Forward(empty).IsFaulted());
}

} // namespace
