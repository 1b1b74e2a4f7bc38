#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/FrameStreams.h"

#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace rx {

// The value of streams that only say "now": frames and timers.
struct Unit { };

// A stream description: nothing runs until Subscribe, and each subscription runs on its own.
template<class T> class Observable {
public:
    using Observer = std::function<void(const T&)>;
    using Subscriber = std::function<Disposable(Observer)>;

    explicit Observable(Subscriber subscribe) : subscribe_(std::move(subscribe)) { }

    // `onNext` takes the value, or nothing.
    template<class F> Disposable Subscribe(F onNext) const
    {
        if constexpr (std::is_invocable_v<F&, const T&>) {
            return subscribe_(Observer(std::move(onNext)));
        } else {
            return subscribe_([call = std::move(onNext)](const T&) mutable { call(); });
        }
    }

    template<class P> Observable Where(P predicate) const
    {
        Subscriber source = subscribe_;
        return Observable([source, predicate](Observer next) {
            return source([predicate, next = std::move(next)](const T& value) {
                if (predicate(value)) next(value);
            });
        });
    }

    // Each value arrives `seconds` of game time later; disposing drops the pending ones.
    Observable Delay(float seconds) const
    {
        Subscriber source = subscribe_;
        return Observable([source, seconds](Observer next) {
            auto outer = std::make_shared<SubscriptionState>();
            auto pending = std::make_shared<std::deque<std::pair<double, T>>>();
            Disposable upstream = source([pending, seconds](const T& value) {
                pending->emplace_back(Streams().Now(TimeKind::Game) + seconds, value);
            });
            upstream.State()->SetOwner(outer);
            auto drain = std::make_shared<SubscriptionState>();
            drain->SetOwner(outer);
            Streams().Add(FrameStreams::Phase::Update, drain, [outer, pending, next = std::move(next)] {
                while (!pending->empty() && pending->front().first <= Streams().Now(TimeKind::Game) && outer->Live()) {
                    T value = std::move(pending->front().second);
                    pending->pop_front();
                    next(value);
                }
            });
            return Disposable(outer);
        });
    }

private:
    Subscriber subscribe_;
};

// A tick in every frame after the update phase, and in every late-update phase.
Observable<Unit> EveryUpdate();
Observable<Unit> EveryLateUpdate();
// One tick after `seconds`, or a tick every `seconds`.
Observable<Unit> Timer(float seconds, TimeKind kind = TimeKind::Game);
Observable<Unit> Interval(float seconds, TimeKind kind = TimeKind::Game);

} // namespace rx
