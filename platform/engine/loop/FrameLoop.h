#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/Delegate.h"
#include "platform/engine/objects/Behaviour.h"

namespace engine {

// Where modules outside the engine step themselves each frame (pointer input, physics, tweens
// and reactive streams). See Engine::RunFrame for the whole order.
enum class FramePhase {
    Input, // before messages to named objects are delivered
    Physics, // after FixedUpdate, once per fixed step: triggers are delivered here
    Animation, // after routines, before LateUpdate
    Late, // after LateUpdate: late-frame streams
};

inline constexpr size_t FramePhaseCount = 4;

// The behaviours visited by one per-frame hook. Entries added while the list is being visited
// wait for the next visit; removed ones leave a hole that is closed after it.
class BehaviourList {
public:
    explicit BehaviourList(Behaviour::Hook hook) : hook_(static_cast<size_t>(hook)) { }

    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    size_t Count() const { return items_.size() - holes_; }

    template<class Visit> void ForEach(Visit visit)
    {
        size_t count = items_.size();
        for (size_t i = 0; i < count; ++i)
            if (Behaviour* behaviour = items_[i]) visit(*behaviour);
        Compact();
    }

private:
    void Compact();

    size_t hook_;
    std::vector<Behaviour*> items_;
    size_t holes_ = 0;
};

class FrameLoop {
public:
    using Stepper = base::Delegate<void()>;

    FrameLoop();

    // Steppers of one phase run by ascending order, then in the order they were added.
    void AddStepper(FramePhase phase, Stepper stepper, int order = 0);
    void RemoveStepper(FramePhase phase, const Stepper& stepper);
    void RunSteppers(FramePhase phase);

    void Enabled(Behaviour& behaviour);
    void Disabled(Behaviour& behaviour);

    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();

    size_t VisitedCount(Behaviour::Hook hook) const { return lists_[static_cast<size_t>(hook)].Count(); }

private:
    struct Entry {
        Stepper stepper;
        int order;
        bool removed;
    };

    void Track(Behaviour& behaviour);
    void Untrack(Behaviour& behaviour);

    std::array<BehaviourList, Behaviour::HookCount> lists_;
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<Ref<Behaviour>> startBatch_;
    std::array<std::vector<Entry>, FramePhaseCount> steppers_;
};

} // namespace engine
