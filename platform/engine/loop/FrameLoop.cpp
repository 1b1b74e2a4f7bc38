/*
 * Keeps the behaviours and steppers that each frame phase calls. Enabled queues a behaviour that
 * has not started; RunStarts starts it and Track then enters it in the list of each hook it has,
 * while one already started is tracked at once. Removal only leaves a hole or a mark, and the gaps
 * are closed later, so callbacks may disable behaviours or remove steppers while they run.
 */
#include "platform/engine/loop/FrameLoop.h"

#include <algorithm>

#include "platform/engine/objects/ErrorBoundary.h"

namespace engine {

void BehaviourList::Add(Behaviour& behaviour)
{
    behaviour.slots_[hook_] = static_cast<int32_t>(items_.size());
    items_.push_back(&behaviour);
}

void BehaviourList::Remove(Behaviour& behaviour)
{
    int32_t& slot = behaviour.slots_[hook_];
    if (slot < 0) return;
    items_[static_cast<size_t>(slot)] = nullptr;
    slot = -1;
    ++holes_;
}

void BehaviourList::Compact()
{
    if (holes_ == 0) return;
    size_t kept = 0;
    // Keeps the order and renumbers the slots: in a list of three with a hole in the middle, the
    // last behaviour moves from slot 2 to 1.
    for (Behaviour* behaviour : items_)
        if (behaviour) {
            behaviour->slots_[hook_] = static_cast<int32_t>(kept);
            items_[kept++] = behaviour;
        }
    items_.resize(kept);
    holes_ = 0;
}

// Must follow the numeric order of Hook: Track indexes the lists by hook, and the Run methods use
// 0, 1 and 2.
FrameLoop::FrameLoop()
    : lists_ { BehaviourList(Behaviour::Hook::FixedUpdate), BehaviourList(Behaviour::Hook::Update),
          BehaviourList(Behaviour::Hook::LateUpdate) }
{
}

void FrameLoop::AddStepper(FramePhase phase, Stepper stepper, int order)
{
    auto& entries = steppers_[static_cast<size_t>(phase)];
    // Goes before the first higher order, so steppers of equal order run in the order they were
    // added.
    auto after = std::find_if(entries.begin(), entries.end(), [order](const Entry& e) { return e.order > order; });
    entries.insert(after, Entry { std::move(stepper), order, false });
}

void FrameLoop::RemoveStepper(FramePhase phase, const Stepper& stepper)
{
    for (Entry& entry : steppers_[static_cast<size_t>(phase)])
        if (!entry.removed && entry.stepper == stepper) {
            entry.removed = true;
            return;
        }
}

void FrameLoop::RunSteppers(FramePhase phase)
{
    auto& entries = steppers_[static_cast<size_t>(phase)];
    // By index: a stepper may add another, which then first runs in the next frame.
    size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries[i].removed) continue;
        // A copy, as the stepper may add another and make the entries move in memory during the
        // call.
        Stepper stepper = entries[i].stepper;
        Guarded(nullptr, "a frame stepper", [&] { stepper(); });
    }
    std::erase_if(entries, [](const Entry& entry) { return entry.removed; });
}

void FrameLoop::Enabled(Behaviour& behaviour)
{
    if (behaviour.started_) {
        Track(behaviour);
    } else if (!behaviour.pendingStart_) {
        // Stays set until RunStarts takes the entry, so disabling and enabling again before that
        // does not queue it twice.
        behaviour.pendingStart_ = true;
        pendingStarts_.emplace_back(behaviour);
    }
}

void FrameLoop::Disabled(Behaviour& behaviour)
{
    Untrack(behaviour);
}

void FrameLoop::Track(Behaviour& behaviour)
{
    // hooks_ has one bit per hook: 5 enters the first and third lists. A slot that is not negative
    // means already listed, which makes a second Track harmless.
    for (size_t hook = 0; hook < Behaviour::HookCount; ++hook)
        if ((behaviour.hooks_ & (1u << hook)) && behaviour.slots_[hook] < 0) lists_[hook].Add(behaviour);
}

void FrameLoop::Untrack(Behaviour& behaviour)
{
    for (auto& list : lists_)
        list.Remove(behaviour);
}

void FrameLoop::RunStarts()
{
    // Behaviours enabled by a Start start in this same phase.
    while (!pendingStarts_.empty()) {
        startBatch_.swap(pendingStarts_);
        for (const Ref<Behaviour>& entry : startBatch_) {
            Behaviour* behaviour = entry.Get();
            if (!behaviour) continue;
            behaviour->pendingStart_ = false;
            // One disabled while waiting is dropped with its flag cleared, so enabling it later
            // queues it again.
            if (behaviour->started_ || !behaviour->enabledActive_) continue;
            // Set before the call, so if Start disables and re-enables the behaviour, it is
            // tracked and not queued for a second Start.
            behaviour->started_ = true;
            Guarded(*behaviour, "Start", [&] { behaviour->Start(); });
            if (behaviour->enabledActive_) Track(*behaviour);
        }
        startBatch_.clear();
    }
}

void FrameLoop::RunFixedUpdate()
{
    lists_[0].ForEach([](Behaviour& b) { Guarded(b, "FixedUpdate", [&] { b.FixedUpdate(); }); });
}

void FrameLoop::RunUpdate()
{
    lists_[1].ForEach([](Behaviour& b) { Guarded(b, "Update", [&] { b.Update(); }); });
}

void FrameLoop::RunLateUpdate()
{
    lists_[2].ForEach([](Behaviour& b) { Guarded(b, "LateUpdate", [&] { b.LateUpdate(); }); });
}

} // namespace engine
