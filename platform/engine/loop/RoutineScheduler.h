#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/loop/Routine.h"

namespace engine {

class Behaviour;

enum class RoutineWait { None, NextFrame, GameSeconds, RealSeconds, Condition, EndOfFrame };

// One started routine: the chain of coroutine frames from the root to the innermost nested
// routine (the leaf), and what the leaf waits for.
struct RoutineState {
    Behaviour* owner = nullptr;
    Routine root;
    Routine::Handle leaf;
    RoutineWait wait = RoutineWait::None;
    uint64_t frame = 0; // the wait's frame: resume after it, or at its end for EndOfFrame
    double deadline = 0.0;
    std::function<bool()> condition;
    bool running = false;
    bool finished = false;
    bool stopped = false;
};

// Resumes routines whose waits are over, in the order they were started.
class RoutineScheduler {
public:
    std::shared_ptr<RoutineState> Start(Behaviour& owner, Routine routine);
    void Stop(RoutineState& state);

    void ResumeDue();
    void ResumeEndOfFrame();
    bool InEndOfFrame() const { return inEndOfFrame_; }
    size_t RunningCount() const;

private:
    bool IsDue(RoutineState& state);
    void Resume(RoutineState& state);
    void Release(RoutineState& state);
    template<class Due> void Pass(Due due);

    std::vector<std::shared_ptr<RoutineState>> states_;
    bool inEndOfFrame_ = false;
};

} // namespace engine
