/*
 * Holds the started routines and resumes each when its wait is over. Start runs a routine to its
 * first wait, then the two passes drive it, and Release destroys its frames. A routine may be
 * stopped from within its own code, so destruction waits until it has suspended, and its state
 * leaves the list only at the end of a pass.
 */
#include "platform/engine/loop/RoutineScheduler.h"

#include <algorithm>

#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ErrorBoundary.h"

namespace engine {

std::shared_ptr<RoutineState> RoutineScheduler::Start(Behaviour& owner, Routine routine)
{
    auto state = std::make_shared<RoutineState>();
    state->owner = &owner;
    state->leaf = routine.handle_;
    // Set before the first resume, because every wait reaches the shared state through the
    // promise.
    routine.handle_.promise().state = state.get();
    state->root = std::move(routine);
    owner.routines_.push_back(state.get());
    states_.push_back(state);
    Resume(*state);
    return state;
}

void RoutineScheduler::Stop(RoutineState& state)
{
    state.stopped = true;
    // A running coroutine's frame must not be destroyed; Resume releases it once control is back.
    if (!state.running) Release(state);
}

void RoutineScheduler::Resume(RoutineState& state)
{
    state.wait = RoutineWait::None;
    state.condition = nullptr;
    state.running = true;
    state.leaf.resume();
    state.running = false;
    if (state.finished || state.stopped) Release(state);
}

void RoutineScheduler::Release(RoutineState& state)
{
    // The owner holds a plain pointer to this state, so it is taken out before the state can go. A
    // second call finds no owner and changes nothing more.
    if (Behaviour* owner = state.owner) {
        auto& owned = owner->routines_;
        owned.erase(std::remove(owned.begin(), owned.end(), &state), owned.end());
        state.owner = nullptr;
    }
    state.stopped = true;
    state.condition = nullptr;
    // Destroying the root frame destroys the nested routines it awaits.
    state.root = Routine();
}

bool RoutineScheduler::IsDue(RoutineState& state)
{
    const Clock& clock = Engine::Current().GetClock();
    if (clock.FrameCount() <= state.frame) return false;
    switch (state.wait) {
    case RoutineWait::NextFrame:
        return true;
    case RoutineWait::GameSeconds:
        return clock.GameTime() + Clock::Tolerance >= state.deadline;
    case RoutineWait::RealSeconds:
        return clock.RealTime() + Clock::Tolerance >= state.deadline;
    case RoutineWait::Condition: {
        bool met = false;
        // When Guarded returns false the routine is stopped, instead of having its condition tried
        // again next frame.
        if (!Guarded(*state.owner, "a routine's wait condition", [&] { met = state.condition(); })) Stop(state);
        return met;
    }
    case RoutineWait::None:
    case RoutineWait::EndOfFrame:
        return false;
    }
    return false;
}

template<class Due> void RoutineScheduler::Pass(Due due)
{
    // Routines started during the pass wait for the next one.
    size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        // Refers to the state itself, not the vector's element, so it survives a reallocation when
        // a resumed routine starts another.
        RoutineState& state = *states_[i];
        // Checked again after due, which can itself stop the routine.
        if (!state.stopped && due(state) && !state.stopped) Resume(state);
    }
    std::erase_if(states_, [](const auto& state) { return state->stopped && !state->running; });
}

void RoutineScheduler::ResumeDue()
{
    Pass([this](RoutineState& state) { return IsDue(state); });
}

void RoutineScheduler::ResumeEndOfFrame()
{
    uint64_t frame = Engine::Current().GetClock().FrameCount();
    inEndOfFrame_ = true;
    // A wait armed during this pass in frame 7 carries frame 8, so it is passed over until that
    // frame's end.
    Pass([frame](RoutineState& state) { return state.wait == RoutineWait::EndOfFrame && state.frame <= frame; });
    inEndOfFrame_ = false;
}

size_t RoutineScheduler::RunningCount() const
{
    return static_cast<size_t>(
        std::count_if(states_.begin(), states_.end(), [](const auto& state) { return !state->stopped; }));
}

} // namespace engine
