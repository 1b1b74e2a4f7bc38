#include "app/servers/GrowingTaskQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace {

TEST(GrowingTaskQueueTest, ATaskFindingEveryThreadBusyStartsAnotherUpToTheLimit)
{
    app::GrowingTaskQueue queue(2);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> firstRunning;
    std::promise<void> secondRunning;
    std::atomic<int> finished = 0;
    queue.enqueue([&] {
        firstRunning.set_value();
        released.wait();
        ++finished;
    });
    firstRunning.get_future().wait();
    queue.enqueue([&] {
        secondRunning.set_value();
        released.wait();
        ++finished;
    });
    // The second task runs beside the blocked first one.
    secondRunning.get_future().wait();
    queue.enqueue([&] { ++finished; }); // waits for a free thread: the limit is reached
    EXPECT_EQ(queue.ThreadCount(), 2u);
    release.set_value();
    queue.shutdown();
    EXPECT_EQ(finished, 3);
}

} // namespace
