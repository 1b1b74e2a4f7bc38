#pragma once

#include "platform/rx/Disposable.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Engine;
}

namespace rx {

enum class TimeKind { Game, Real };

// Delivers the per-frame ticks, late-frame ticks and timers to their subscriptions. The
// engine's frame loop calls Update after the update phase and LateUpdate in the late one.
// Subscriptions made during a delivery receive their first tick in the next phase.
class FrameStreams {
public:
    using Tick = std::function<void()>;
    enum class Phase { Update, LateUpdate };

    void Add(Phase phase, std::shared_ptr<SubscriptionState> state, Tick tick);
    // Fires once `seconds` have passed on `kind`'s clock, then every `period` seconds when
    // it is positive; a repeating timer with a period of 0 fires once a frame.
    void AddTimer(
        std::shared_ptr<SubscriptionState> state, double seconds, double period, bool repeat, TimeKind kind, Tick tick);

    void Update(double gameTime, double realTime);
    void LateUpdate();

    double Now(TimeKind kind) const { return kind == TimeKind::Game ? gameTime_ : realTime_; }
    std::size_t Count() const;
    void Clear();

private:
    struct Entry {
        std::shared_ptr<SubscriptionState> state;
        Tick tick;
    };
    struct Timer {
        std::shared_ptr<SubscriptionState> state;
        Tick tick;
        double due;
        double period;
        bool repeat;
        TimeKind kind;
    };

    static void Deliver(std::vector<Entry>& entries);
    void FireTimers();
    void Merge();

    std::vector<Entry> update_, late_, addedUpdate_, addedLate_;
    std::vector<Timer> timers_, addedTimers_;
    bool delivering_ = false;
    double gameTime_ = 0.0;
    double realTime_ = 0.0;
};

// The streams the factories subscribe to.
FrameStreams& Streams();

// Gives `engine` fresh streams: the timers and per-frame ticks run in its animation phase after
// the tweens, the late-frame ticks after LateUpdate. Call once per engine, after making it;
// subscriptions of an earlier engine are dropped.
void Install(engine::Engine& engine);

// Runs a subscriber's callback; an exception is logged and the other subscribers go on.
void Guard(const std::function<void()>& call);

} // namespace rx
