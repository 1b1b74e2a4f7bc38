/*
 * Runs queued tasks on threads that are started on demand and share one deque under mutex_. A call
 * to enqueue either starts a thread or wakes a waiting one, and each thread loops in Run. After
 * shutdown is called, the threads empty the deque before they are joined.
 */
#include "app/servers/GrowingTaskQueue.h"

#include <algorithm>

namespace app {

// At least one thread must be allowed, or queued tasks would never run.
GrowingTaskQueue::GrowingTaskQueue(size_t limit) : limit_(std::max<size_t>(1, limit))
{
}

GrowingTaskQueue::~GrowingTaskQueue()
{
    shutdown();
}

void GrowingTaskQueue::enqueue(std::function<void()> task)
{
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    // A woken thread still counts as idle until it holds the mutex, so the queue's length is
    // compared with idle_: one idle thread and two waiting tasks start another thread.
    if (!stopping_ && tasks_.size() > idle_ && threads_.size() < limit_)
        threads_.emplace_back([this] { Run(); });
    else
        wake_.notify_one();
}

void GrowingTaskQueue::shutdown()
{
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Taken out under the lock but joined without it, as the threads need mutex_ to finish. A
        // later call, such as the destructor's, finds nothing left to join.
        threads.swap(threads_);
    }
    wake_.notify_all();
    for (auto& thread : threads)
        thread.join();
}

size_t GrowingTaskQueue::ThreadCount()
{
    std::lock_guard lock(mutex_);
    return threads_.size();
}

void GrowingTaskQueue::Run()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            ++idle_;
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            --idle_;
            // The wait ends with no task only when stopping, so tasks still queued are run first.
            if (tasks_.empty()) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
    }
}

} // namespace app
