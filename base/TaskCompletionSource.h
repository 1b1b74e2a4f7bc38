#pragma once

#include "base/Task.h"

#include <exception>
#include <memory>

namespace base {

// Finishes a Task from outside a coroutine, from any thread; the first call wins. Copies share
// one task. When the last copy goes away unfinished the task is canceled, so its awaiters
// unwind and free their frames instead of waiting forever.
template<class T = void> class TaskCompletionSource {
    using State = detail::TaskState<T>;

public:
    TaskCompletionSource() : producer_(std::make_shared<Producer>()) { }

    Task<T> GetTask() const { return Task<T>(producer_->state); }

    bool TrySetResult(detail::TaskValue<T> value) requires(!std::is_void_v<T>)
    {
        return producer_->state->TrySetResult(std::move(value));
    }

    bool TrySetResult() requires std::is_void_v<T> { return producer_->state->TrySetResult(); }

    bool TrySetException(std::exception_ptr error) { return producer_->state->TrySetException(std::move(error)); }
    bool TrySetCanceled() { return producer_->state->TrySetCanceled(); }

private:
    struct Producer {
        std::shared_ptr<State> state = std::make_shared<State>();
        Producer() = default;
        Producer(const Producer&) = delete;
        Producer& operator=(const Producer&) = delete;
        ~Producer() { state->TrySetCanceled(); }
    };

    std::shared_ptr<Producer> producer_;
};

} // namespace base
