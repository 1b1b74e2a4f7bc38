/*
 * Feeds posted jobs to one lazily started thread. Post queues a job under the mutex and wakes Run,
 * which takes the oldest one. Shutdown raises the stop flag and joins; Run checks the queue before
 * leaving, so the jobs already waiting still finish.
 */
#include "kit/core/threads/BackgroundWorker.h"

#include "kit/core/logging/Log.h"

#include <exception>

#include <pthread.h>

namespace Tavelund::Utility {

BackgroundWorker& BackgroundWorker::Instance()
{
    // Never destroyed: the kit's shutdown joins the thread, and a worker still running at exit
    // must not meet a destroyed mutex.
    static auto* worker = new BackgroundWorker();
    return *worker;
}

void BackgroundWorker::Post(std::function<void()> job)
{
    if (!job) return;
    auto& worker = Instance();
    std::lock_guard lock(worker.mutex_);
    worker.jobs_.push_back(std::move(job));
    if (!worker.thread_.joinable())
        worker.thread_ = std::thread([&worker] {
            pthread_setname_np(pthread_self(), "lark-files");
            worker.Run();
        });
    worker.wake_.notify_one();
}

void BackgroundWorker::Shutdown()
{
    auto& worker = Instance();
    std::thread finishing;
    {
        std::lock_guard lock(worker.mutex_);
        worker.stopping_ = true;
        // Taken out under the lock but joined without it, because Run needs the mutex to fetch the
        // remaining jobs.
        finishing = std::move(worker.thread_);
    }
    worker.wake_.notify_one();
    if (finishing.joinable()) finishing.join();
    std::lock_guard lock(worker.mutex_);
    worker.stopping_ = false;
}

void BackgroundWorker::Run()
{
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return; // stopping with nothing left
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        // A job may itself call Post, which would deadlock if this thread still held the mutex.
        lock.unlock();
        try {
            job();
        } catch (const std::exception& error) {
            Logging::Log::ErrorFormat("A background job failed: {0}", error.what());
        }
        lock.lock();
    }
}

} // namespace Tavelund::Utility
