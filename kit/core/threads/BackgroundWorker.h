#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Tavelund::Utility {

// The kit's one thread for slow file work (writes, bundle loads): jobs run in order, and the
// thread is joined when the kit shuts down instead of outliving it. Started again on demand.
class BackgroundWorker {
public:
    // Runs `job` on the worker thread.
    static void Post(std::function<void()> job);
    // Runs what is queued, then joins the thread.
    static void Shutdown();

private:
    static BackgroundWorker& Instance();
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::thread thread_;
    bool stopping_ = false;
};

} // namespace Tavelund::Utility
