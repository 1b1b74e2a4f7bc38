#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace app {

// The connection queue of a sample server: a thread starts only when a connection finds every
// started one busy, up to `limit` (the library's fixed pool starts them all at once, and the
// servers seldom answer more than a few connections together).
class GrowingTaskQueue : public httplib::TaskQueue {
public:
    explicit GrowingTaskQueue(size_t limit = CPPHTTPLIB_THREAD_POOL_COUNT);
    ~GrowingTaskQueue() override;
    GrowingTaskQueue(const GrowingTaskQueue&) = delete;
    GrowingTaskQueue& operator=(const GrowingTaskQueue&) = delete;

    void enqueue(std::function<void()> task) override;
    // Runs what is queued, then joins the threads.
    void shutdown() override;

    size_t ThreadCount();

private:
    void Run();

    const size_t limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool stopping_ = false;
};

} // namespace app
