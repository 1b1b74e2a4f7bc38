#pragma once

#include "base/TaskCanceled.h"

#include <coroutine>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

namespace base::detail {

template<class T> using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// What a task and the code completing it share. Completion may come from any thread; the
// awaiters are resumed on that thread, outside the lock.
template<class T> class TaskState {
public:
    enum class Status { Running, Succeeded, Faulted, Canceled };

    template<class... V> bool TrySetResult(V&&... value)
    {
        return Finish([&] { value_.emplace(std::forward<V>(value)...); }, Status::Succeeded);
    }

    bool TrySetException(std::exception_ptr error)
    {
        return Finish([&] { error_ = std::move(error); }, Status::Faulted);
    }

    bool TrySetCanceled()
    {
        return Finish([] {}, Status::Canceled);
    }

    Status GetStatus() const
    {
        std::lock_guard lock(mutex_);
        return status_;
    }

    // False when the task has already finished, so the awaiter goes on without suspending.
    bool AddContinuation(std::coroutine_handle<> awaiter)
    {
        std::lock_guard lock(mutex_);
        if (status_ != Status::Running) return false;
        continuations_.push_back(awaiter);
        return true;
    }

    // Only called once finished: the result is never written again after that.
    const TaskValue<T>& Get() const
    {
        switch (GetStatus()) {
        case Status::Succeeded:
            return *value_;
        case Status::Faulted:
            std::rethrow_exception(error_);
        case Status::Canceled:
            throw TaskCanceled();
        case Status::Running:
            break;
        }
        throw std::logic_error("task result read before the task finished");
    }

private:
    template<class Store> bool Finish(Store&& store, Status status)
    {
        std::vector<std::coroutine_handle<>> continuations;
        {
            std::lock_guard lock(mutex_);
            if (status_ != Status::Running) return false;
            store();
            status_ = status;
            continuations.swap(continuations_);
        }
        for (std::coroutine_handle<> awaiter : continuations)
            awaiter.resume();
        return true;
    }

    mutable std::mutex mutex_;
    Status status_ = Status::Running;
    std::optional<TaskValue<T>> value_;
    std::exception_ptr error_;
    std::vector<std::coroutine_handle<>> continuations_;
};

} // namespace base::detail
