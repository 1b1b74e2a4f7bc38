#pragma once

#include "base/Task.h"

#include <functional>
#include <string>
#include <thread>

namespace Tavelund::Utility {

// The main thread's identity, the queue of callbacks for the main thread, and named worker
// threads that log their start and result.
class ThreadUtility {
public:
    using Callback = std::function<void()>;

    // Called by the host on the main thread.
    static void SetMainThreadId();
    static bool IsMainThread();
    // Whether the queue has been drained at least once.
    static bool WasDispatched();

    // Runs the callback now on the main thread, else queues it for the next drain.
    static void ExecuteOnMainThread(Callback callback);
    // Lock-free append from any thread.
    static void AddAwaitingCallback(Callback callback);
    // Runs the queued callbacks in the order they were added; one added meanwhile waits for the
    // next drain. A callback that throws is logged and the drain goes on.
    static void InvokeAwaitingCallbacks();

    // Runs `method` on a new thread named `name` and calls `finished` on that thread afterwards.
    static std::thread RunMethodInThread(std::string name, std::function<void()> method, Callback finished = {});
    // The same for a method whose task is awaited on the new thread.
    static std::thread RunMethodInThreadAsync(
        std::string name, std::function<base::Task<>()> method, Callback finished = {});
};

} // namespace Tavelund::Utility
