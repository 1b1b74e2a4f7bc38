/*
 * Callbacks take one of two routes, chosen at the moment of posting: a thread started for that
 * callback alone, or a queue drained on the main thread. The queue is shared with a per-engine
 * pump that holds it only weakly, so it vanishes with its dispatcher and undelivered items are
 * dropped. Two locks are used: the dispatcher's guards the mode and the threads, the queue's own
 * guards the waiting items.
 */
#include "platform/sdk/SdkDispatcher.h"

#include "platform/engine/loop/PerEngine.h"

#include <algorithm>

namespace sdk {

struct SdkDispatcher::Queue {
    struct Item {
        double due;
        // Breaks ties between items with equal due times, so they run in the order posted.
        uint64_t order;
        std::function<void()> callback;
    };

    std::mutex mutex;
    std::vector<Item> items;
    uint64_t nextOrder = 0;

    // Runs the due callbacks in due order; those posted meanwhile wait for the next frame.
    void RunDue(double now)
    {
        std::vector<Item> due;
        {
            std::lock_guard lock(mutex);
            // Items still waiting go to the front and due ones to the back. With now = 2.0 and due
            // times 1.5, 3.0, 2.0, the 3.0 stays and the other two are moved out.
            auto split =
                std::stable_partition(items.begin(), items.end(), [now](const Item& item) { return item.due > now; });
            due.assign(std::make_move_iterator(split), std::make_move_iterator(items.end()));
            items.erase(split, items.end());
        }
        std::sort(due.begin(), due.end(),
            [](const Item& a, const Item& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
        // The lock is released by now, so a callback may post to this same queue without
        // deadlocking.
        for (auto& item : due)
            item.callback();
    }
};

namespace {

// Drains every dispatcher's main-thread queue once a frame, for the engine that runs.
struct SdkPump {
    static constexpr engine::FramePhase StepPhase = engine::FramePhase::Input;

    std::vector<std::weak_ptr<SdkDispatcher::Queue>> queues;

    void Track(const std::shared_ptr<SdkDispatcher::Queue>& queue)
    {
        for (const auto& known : queues) {
            if (known.lock() == queue) return;
        }
        queues.push_back(queue);
    }

    void Step()
    {
        double now = engine::Time().RealTime();
        // Iterates over a copy because a callback can post through a new dispatcher, and Track
        // would then grow the vector during the loop.
        auto current = queues;
        for (const auto& weak : current) {
            if (auto queue = weak.lock()) queue->RunDue(now);
        }
        std::erase_if(queues, [](const auto& weak) { return weak.expired(); });
    }
};

} // namespace

SdkDispatcher::SdkDispatcher() : queue_(std::make_shared<Queue>())
{
}

SdkDispatcher::~SdkDispatcher()
{
    Join();
}

void SdkDispatcher::SetDelivery(Delivery delivery)
{
    std::lock_guard lock(mutex_);
    delivery_ = delivery;
}

Delivery SdkDispatcher::GetDelivery() const
{
    std::lock_guard lock(mutex_);
    return delivery_;
}

void SdkDispatcher::Post(double delay, std::function<void()> callback)
{
    if (GetDelivery() == Delivery::Worker) {
        std::lock_guard lock(mutex_);
        // Each callback gets its own thread, so worker callbacks have no guaranteed order among
        // themselves.
        threads_.emplace_back(std::move(callback));
        return;
    }
    engine::PerEngine<SdkPump>::Get().Track(queue_);
    // A negative delay counts as zero.
    double due = engine::Time().RealTime() + std::max(0.0, delay);
    std::lock_guard lock(queue_->mutex);
    queue_->items.push_back({ due, queue_->nextOrder++, std::move(callback) });
}

size_t SdkDispatcher::Pending() const
{
    std::lock_guard lock(queue_->mutex);
    return queue_->items.size();
}

void SdkDispatcher::Join()
{
    std::vector<std::thread> taken;
    {
        std::lock_guard lock(mutex_);
        // Threads are taken out under the lock but joined without it, since a running callback may
        // need the same mutex to post or read the delivery.
        taken.swap(threads_);
    }
    for (auto& thread : taken)
        thread.join();
}

} // namespace sdk
