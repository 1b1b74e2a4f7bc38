/*
 * Builds the frame and timer streams as descriptions that register with the installed FrameStreams
 * only on Subscribe. Each subscription gets its own state, shared by the stream entry and the
 * returned handle, so ending one leaves the others running.
 */
#include "platform/rx/Observable.h"

namespace rx {

namespace {

Observable<Unit> EveryFrame(FrameStreams::Phase phase)
{
    return Observable<Unit>([phase](Observable<Unit>::Observer next) {
        auto state = std::make_shared<SubscriptionState>();
        Streams().Add(phase, state, [next = std::move(next)] { next(Unit {}); });
        return Disposable(state);
    });
}

Observable<Unit> Timed(float seconds, bool repeat, TimeKind kind)
{
    return Observable<Unit>([seconds, repeat, kind](Observable<Unit>::Observer next) {
        auto state = std::make_shared<SubscriptionState>();
        // The wait counts from Subscribe: Timer(2) subscribed at time 10 ticks at 12. The same
        // value serves as delay and period, and the period is ignored without repeat.
        Streams().AddTimer(state, seconds, seconds, repeat, kind, [next = std::move(next)] { next(Unit {}); });
        return Disposable(state);
    });
}

} // namespace

Observable<Unit> EveryUpdate()
{
    return EveryFrame(FrameStreams::Phase::Update);
}

Observable<Unit> EveryLateUpdate()
{
    return EveryFrame(FrameStreams::Phase::LateUpdate);
}

Observable<Unit> Timer(float seconds, TimeKind kind)
{
    return Timed(seconds, false, kind);
}

Observable<Unit> Interval(float seconds, TimeKind kind)
{
    return Timed(seconds, true, kind);
}

} // namespace rx
