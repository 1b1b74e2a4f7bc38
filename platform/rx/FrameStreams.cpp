/*
 * Runs subscribers once per phase from lists of ticks and timers. Update stores the clock times,
 * fires due timers, then runs the per-frame ticks; LateUpdate runs the late ticks. While either is
 * delivering, new subscriptions go to separate lists, and Merge afterwards drops ended entries and
 * appends the new ones. The engine's steppers drive a single installed instance, which Install
 * replaces.
 */
#include "platform/rx/FrameStreams.h"

#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ErrorBoundary.h"

#include <iterator>

namespace rx {

namespace {

// Stable compaction without the scratch buffer a stable partition would allocate.
template<class Item> void Sweep(std::vector<Item>& items)
{
    // With a dead A followed by live B and C, B moves to slot 0 and C to slot 1, and the resize to
    // 2 cuts off the rest. Order is kept.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].state->Live()) continue;
        if (kept != i) items[kept] = std::move(items[i]);
        ++kept;
    }
    items.resize(kept);
}

template<class Item> void Append(std::vector<Item>& to, std::vector<Item>& from)
{
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    from.clear();
}

} // namespace

void Guard(const std::function<void()>& call)
{
    // An exception escaping a delivery would skip Merge and leave delivering_ set.
    engine::Guarded(nullptr, "a stream subscriber", call);
}

void FrameStreams::Add(Phase phase, std::shared_ptr<SubscriptionState> state, Tick tick)
{
    // Pushing onto a list that is being walked could reallocate it and invalidate the loop's
    // iterator and the running entry. A late tick added during Update is merged in time for the
    // same frame's LateUpdate.
    std::vector<Entry>& list =
        phase == Phase::Update ? (delivering_ ? addedUpdate_ : update_) : (delivering_ ? addedLate_ : late_);
    list.push_back(Entry { std::move(state), std::move(tick) });
}

void FrameStreams::AddTimer(
    std::shared_ptr<SubscriptionState> state, double seconds, double period, bool repeat, TimeKind kind, Tick tick)
{
    // Negative and NaN times become 0, which makes the timer due at the next Update.
    double delay = seconds > 0.0 ? seconds : 0.0;
    double every = period > 0.0 ? period : 0.0;
    (delivering_ ? addedTimers_ : timers_)
        .push_back(Timer { std::move(state), std::move(tick), Now(kind) + delay, every, repeat, kind });
}

void FrameStreams::Update(double gameTime, double realTime)
{
    // The times are set before any tick runs because timers and delayed values compare against
    // Now().
    gameTime_ = gameTime;
    realTime_ = realTime;
    delivering_ = true;
    FireTimers();
    Deliver(update_);
    delivering_ = false;
    Merge();
}

void FrameStreams::LateUpdate()
{
    delivering_ = true;
    Deliver(late_);
    delivering_ = false;
    Merge();
}

void FrameStreams::Deliver(std::vector<Entry>& entries)
{
    for (Entry& entry : entries) {
        // Checked just before each call, so a tick can dispose a later entry and stop it within
        // the same pass.
        if (entry.state->Live()) Guard(entry.tick);
    }
}

void FrameStreams::FireTimers()
{
    for (Timer& timer : timers_) {
        // A timer made late in a long frame still waits its whole time from when it was made.
        while (timer.state->Live() && Now(timer.kind) >= timer.due) {
            Guard(timer.tick);
            if (!timer.repeat) {
                timer.state->Dispose();
                break;
            }
            if (timer.period <= 0.0) {
                // Placed just past the present, so the timer waits for its clock to advance and
                // does not fire while that clock stands still.
                timer.due = Now(timer.kind) + 1e-9;
                break;
            }
            timer.due += timer.period;
        }
    }
}

void FrameStreams::Merge()
{
    // Only the main lists are swept here; an added entry that has already ended stays until the
    // next Merge, and Count() includes it until then.
    Sweep(update_);
    Sweep(late_);
    Sweep(timers_);
    Append(update_, addedUpdate_);
    Append(late_, addedLate_);
    Append(timers_, addedTimers_);
}

std::size_t FrameStreams::Count() const
{
    return update_.size() + late_.size() + timers_.size() + addedUpdate_.size() + addedLate_.size() +
        addedTimers_.size();
}

void FrameStreams::Clear()
{
    for (auto* list : { &update_, &late_, &addedUpdate_, &addedLate_ }) {
        for (Entry& entry : *list)
            entry.state->Dispose();
    }
    for (auto* list : { &timers_, &addedTimers_ }) {
        for (Timer& timer : *list)
            timer.state->Dispose();
    }
    // During a delivery the lists are still being walked, so entries are only marked as ended and
    // the Merge that closes the phase starts removing them.
    if (!delivering_) Merge();
}

namespace {

std::unique_ptr<FrameStreams>& Installed()
{
    // Created on first use, so subscribing works even before Install.
    static std::unique_ptr<FrameStreams> streams = std::make_unique<FrameStreams>();
    return streams;
}

void StepUpdate()
{
    const engine::Clock& clock = engine::Engine::Current().GetClock();
    Streams().Update(clock.GameTime(), clock.RealTime());
}

void StepLateUpdate()
{
    Streams().LateUpdate();
}

} // namespace

FrameStreams& Streams()
{
    return *Installed();
}

void Install(engine::Engine& engine)
{
    // Destroys the previous streams, so this must not be called from inside one of their ticks.
    Installed() = std::make_unique<FrameStreams>();
    const engine::Clock& clock = engine.GetClock();
    // Sets the clock times before the first frame. With the clock at 100 and Now() still 0, a 2
    // second timer would be due at 2 and fire at once.
    Installed()->Update(clock.GameTime(), clock.RealTime());
    using Stepper = engine::FrameLoop::Stepper;
    engine.GetFrameLoop().AddStepper(engine::FramePhase::Animation, Stepper::Bind<&StepUpdate>(), 1);
    engine.GetFrameLoop().AddStepper(engine::FramePhase::Late, Stepper::Bind<&StepLateUpdate>());
}

} // namespace rx
