#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

// A routine is a coroutine owned by a behaviour and resumed by the frame loop:
//
//   Routine Blink() {
//       while (true) {
//           Toggle();
//           co_await WaitSeconds(0.5f);
//       }
//   }
//   StartRoutine(Blink());
//
// Start it with Behaviour::StartRoutine; it runs at once up to its first wait. Awaiting another
// routine runs that one to its end first. A routine stops with its owner's disable or destroy,
// so it may use its owner freely. Lambda coroutines must not capture: the captures would die
// before the routine does.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        Handle parent;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle finished) noexcept;
            void await_resume() noexcept { }
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept { }
        void unhandled_exception() noexcept;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) { }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(handle_); }

    // co_await of a nested routine.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept { }

private:
    friend class RoutineScheduler;

    explicit Routine(Handle handle) : handle_(handle) { }

    Handle handle_;
};

// What a routine can wait for. Each resumes in the routine phase of a later frame, except
// EndOfFrame, which resumes at the end of the current frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept { }
};

// Seconds of game time: stands still while the time scale is 0.
struct WaitSeconds {
    explicit WaitSeconds(double seconds) : seconds(seconds) { }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept { }
    double seconds;
};

// Seconds of real time: runs on while the time scale is 0.
struct WaitRealSeconds {
    explicit WaitRealSeconds(double seconds) : seconds(seconds) { }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept { }
    double seconds;
};

// Goes on at once when the condition already holds, else checked once a frame.
// g++ 12 destroys a lambda written inside a co_await expression twice, so a lambda that
// captures anything with a destructor (a shared_ptr, a string) must be named first:
//   engine::WaitUntil ready([state] { return state->done; });
//   co_await ready;
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) { }
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle routine) noexcept;
    void await_resume() const noexcept { }
    std::function<bool()> condition;
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept { }
};

// Returned by StartRoutine; empty when the routine could not start.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return !state_.expired(); }

private:
    friend class Behaviour;

    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) { }

    std::weak_ptr<RoutineState> state_;
};

} // namespace engine
