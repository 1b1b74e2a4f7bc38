/*
 * Routes an answer by the mode in force when Answer is called; a later SetMode does not move
 * answers already queued or started. The mutex guards the mode, the queue and the thread list, and
 * is released before answers run or threads are joined.
 */
#include "platform/android/FakeResponder.h"

#include "platform/android/JavaException.h"

namespace android {

FakeResponder::~FakeResponder()
{
    Join();
}

void FakeResponder::SetMode(AnswerMode value)
{
    std::lock_guard lock(mutex);
    mode = value;
}

AnswerMode FakeResponder::Mode() const
{
    std::lock_guard lock(mutex);
    return mode;
}

void FakeResponder::Answer(std::function<void()> answer)
{
    std::unique_lock lock(mutex);
    switch (mode) {
    case AnswerMode::Now:
        // The answer may call back into this responder, which would deadlock if the lock were
        // still held.
        lock.unlock();
        answer();
        return;
    case AnswerMode::Later:
        pending.push_back(std::move(answer));
        return;
    case AnswerMode::OtherThread:
        threads.emplace_back(std::move(answer));
        return;
    case AnswerMode::Error:
        throw JavaException("java.lang.IllegalStateException", "scripted failure");
    case AnswerMode::Never:
        return;
    }
}

size_t FakeResponder::DeliverPending()
{
    std::vector<std::function<void()>> taken;
    {
        std::lock_guard lock(mutex);
        // Answers queued while these run wait for the next call and are not in the returned count.
        taken.swap(pending);
    }
    for (auto& answer : taken)
        answer();
    return taken.size();
}

size_t FakeResponder::PendingCount() const
{
    std::lock_guard lock(mutex);
    return pending.size();
}

void FakeResponder::Join()
{
    std::vector<std::thread> taken;
    {
        std::lock_guard lock(mutex);
        taken.swap(threads);
    }
    for (auto& thread : taken)
        thread.join();
}

} // namespace android
