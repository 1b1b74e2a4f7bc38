#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace android {

// How a fake answers a call that reports back through a listener.
enum class AnswerMode {
    Now, // inside the call, on the calling thread
    Later, // when the test calls DeliverPending
    OtherThread, // from a thread of the fake's own
    Error, // the call throws a Java exception
    Never,
};

// Runs, keeps, sends off or drops a fake's answers as its mode says. Thread-safe.
class FakeResponder {
public:
    FakeResponder() = default;
    ~FakeResponder();
    FakeResponder(const FakeResponder&) = delete;
    FakeResponder& operator=(const FakeResponder&) = delete;

    void SetMode(AnswerMode mode);
    AnswerMode Mode() const;

    // Called by the fake inside the Java call; in Error mode it throws.
    void Answer(std::function<void()> answer);

    // Delivers the answers kept in Later mode, in order, on the calling thread.
    size_t DeliverPending();
    size_t PendingCount() const;
    // Waits until every answer sent from another thread has been delivered.
    void Join();

private:
    mutable std::mutex mutex;
    AnswerMode mode = AnswerMode::Now;
    std::vector<std::function<void()>> pending;
    std::vector<std::thread> threads;
};

} // namespace android
