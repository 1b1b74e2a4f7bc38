/*
 * Passes control between coroutines and the scheduler through one RoutineState shared by a whole
 * chain of nested routines. Each wait records there what it waits for and suspends; the scheduler
 * later resumes `leaf`, the innermost routine. Awaiting a nested routine makes it the leaf, and
 * its normal end hands that place back.
 */
#include "platform/engine/loop/Routine.h"

#include <exception>

#include "platform/engine/loop/Engine.h"
#include "platform/engine/loop/RoutineScheduler.h"
#include "platform/engine/objects/ErrorBoundary.h"

namespace engine {

namespace {

// Needs a promise whose state is already set, by Start or by an awaiting routine. The stored frame
// holds back IsDue: armed in frame 7, a wait is due in frame 8 at the earliest.
RoutineState& Arm(Routine::Handle routine, RoutineWait wait)
{
    RoutineState& state = *routine.promise().state;
    state.leaf = routine;
    state.wait = wait;
    state.frame = Engine::Current().GetClock().FrameCount();
    return state;
}

const Clock& TheClock()
{
    return Engine::Current().GetClock();
}

} // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle finished) noexcept
{
    promise_type& promise = finished.promise();
    RoutineState& state = *promise.state;
    // After an exception `finished` is already set, so the parent is not resumed as if the nested
    // routine had succeeded.
    if (promise.parent && !state.finished) {
        state.leaf = promise.parent;
        return promise.parent;
    }
    state.finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept
{
    // The whole chain ends: nested routines do not hand their failures to the awaiting one.
    state->finished = true;
    try {
        throw;
    } catch (const std::exception& error) {
        ReportException(state->owner, "a routine", error.what());
    } catch (...) {
        ReportException(state->owner, "a routine", "unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (handle_) handle_.destroy();
}

// Returning the nested handle starts it at once in place of the awaiting routine, without
// deepening the call stack.
std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept
{
    promise_type& promise = handle_.promise();
    promise.state = awaiting.promise().state;
    promise.parent = awaiting;
    promise.state->leaf = handle_;
    return handle_;
}

void NextFrame::await_suspend(Routine::Handle routine) const noexcept
{
    Arm(routine, RoutineWait::NextFrame);
}

void WaitSeconds::await_suspend(Routine::Handle routine) const noexcept
{
    // With 0.5 seconds awaited at game time 10, the deadline is 10.5.
    Arm(routine, RoutineWait::GameSeconds).deadline = TheClock().GameTime() + seconds;
}

void WaitRealSeconds::await_suspend(Routine::Handle routine) const noexcept
{
    Arm(routine, RoutineWait::RealSeconds).deadline = TheClock().RealTime() + seconds;
}

void WaitUntil::await_suspend(Routine::Handle routine) noexcept
{
    Arm(routine, RoutineWait::Condition).condition = std::move(condition);
}

void EndOfFrame::await_suspend(Routine::Handle routine) const noexcept
{
    RoutineState& state = Arm(routine, RoutineWait::EndOfFrame);
    // Awaited while the end-of-frame waits are being resumed: the next frame's end.
    if (Engine::Current().GetRoutines().InEndOfFrame()) ++state.frame;
}

bool RoutineHandle::IsRunning() const
{
    auto state = state_.lock();
    return state && !state->stopped && !state->finished;
}

} // namespace engine
