#pragma once

#include "base/TaskState.h"

#include <coroutine>
#include <memory>

namespace base {

template<class T> class Task;

namespace detail {

// The frame holds only a reference to the shared state: it runs eagerly, never waits for its
// Task at the end and frees itself when the body is done, so dropping the Task is harmless.
template<class T> class TaskPromiseBase {
public:
    Task<T> get_return_object() { return Task<T>(state_); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }

    void unhandled_exception()
    {
        try {
            throw;
        } catch (const TaskCanceled&) {
            state_->TrySetCanceled();
        } catch (...) {
            state_->TrySetException(std::current_exception());
        }
    }

protected:
    std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
};

template<class T> class TaskPromise : public TaskPromiseBase<T> {
public:
    void return_value(T value) { this->state_->TrySetResult(std::move(value)); }
};

template<> class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    void return_void() { state_->TrySetResult(); }
};

} // namespace detail

template<class T> class TaskCompletionSource;

// An eager coroutine, or the promise of a TaskCompletionSource. It may be awaited any number of
// times; awaiters resume inline on the thread that finishes it. "Completed" means finished in
// any way: succeeded, faulted or canceled.
template<class T = void> class Task {
    using State = detail::TaskState<T>;
    using Status = typename State::Status;

public:
    using promise_type = detail::TaskPromise<T>;

    // An empty task: never completes, and awaiting it is a programming error.
    Task() = default;

    static Task FromResult(detail::TaskValue<T> value) requires(!std::is_void_v<T>)
    {
        auto state = std::make_shared<State>();
        state->TrySetResult(std::move(value));
        return Task(std::move(state));
    }

    static Task Completed() requires std::is_void_v<T>
    {
        auto state = std::make_shared<State>();
        state->TrySetResult();
        return Task(std::move(state));
    }

    bool IsCompleted() const { return state_ && state_->GetStatus() != Status::Running; }
    bool IsFaulted() const { return state_ && state_->GetStatus() == Status::Faulted; }
    bool IsCanceled() const { return state_ && state_->GetStatus() == Status::Canceled; }

    // The value (nothing for Task<void>); rethrows the fault, throws TaskCanceled if canceled,
    // std::logic_error if not completed yet.
    decltype(auto) Result() const
    {
        if constexpr (std::is_void_v<T>)
            Checked().Get();
        else
            return Checked().Get();
    }

    auto operator co_await() const
    {
        struct Awaiter {
            std::shared_ptr<State> state;

            bool await_ready() const { return state->GetStatus() != Status::Running; }

            // Another thread may finish the task and resume the awaiter (destroying this
            // awaiter with its frame) before AddContinuation returns: touch nothing after.
            bool await_suspend(std::coroutine_handle<> awaiter) const
            {
                const std::shared_ptr<State> keep = state;
                return keep->AddContinuation(awaiter);
            }

            T await_resume() const
            {
                if constexpr (std::is_void_v<T>)
                    state->Get();
                else
                    return state->Get();
            }
        };
        return Awaiter { CheckedState() };
    }

private:
    friend class detail::TaskPromiseBase<T>;
    friend class TaskCompletionSource<T>;

    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) { }

    const std::shared_ptr<State>& CheckedState() const
    {
        if (!state_) throw std::logic_error("empty task used");
        return state_;
    }

    const State& Checked() const { return *CheckedState(); }

    std::shared_ptr<State> state_;
};

} // namespace base

#include "base/TaskCompletionSource.h"
