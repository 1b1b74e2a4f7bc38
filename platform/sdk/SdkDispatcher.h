#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace sdk {

// Where a stand-in delivers its callbacks.
enum class Delivery {
    MainThread, // in the input phase of the first frame at which the delay has passed
    Worker, // at once, from a thread of the stand-in's own (the delay is not waited for)
};

// Sends a stand-in's callbacks as its delivery says. Post is called on the main thread.
class SdkDispatcher {
public:
    SdkDispatcher();
    ~SdkDispatcher();
    SdkDispatcher(const SdkDispatcher&) = delete;
    SdkDispatcher& operator=(const SdkDispatcher&) = delete;

    void SetDelivery(Delivery delivery);
    Delivery GetDelivery() const;

    // `delay` in seconds of real time.
    void Post(double delay, std::function<void()> callback);
    // Callbacks waiting for the main thread.
    size_t Pending() const;
    // Waits for the callbacks sent from worker threads.
    void Join();

    struct Queue;

private:
    std::shared_ptr<Queue> queue_;
    mutable std::mutex mutex_;
    Delivery delivery_ = Delivery::MainThread;
    std::vector<std::thread> threads_;
};

} // namespace sdk
