#pragma once

#include "kit/core/threads/ThreadUtility.h"

#include <coroutine>

namespace Tavelund::Utility {

// `co_await ResumeOnMainThread{}` goes on at once on the main thread; elsewhere it goes on in
// the next drain of the main-thread queue.
struct ResumeOnMainThread {
    bool await_ready() const { return ThreadUtility::IsMainThread(); }
    void await_suspend(std::coroutine_handle<> continuation) const
    {
        ThreadUtility::AddAwaitingCallback([continuation] { continuation.resume(); });
    }
    void await_resume() const { }
};

} // namespace Tavelund::Utility
