/*
 * Runs each delay as a subscription to the frame update that compares game time with a fixed end.
 * Cancelling only notes the identifier in a shared list; the delay itself reads that note when its
 * time is up, skips the action and removes the note.
 */
#include "framework/utility/Delayer.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "base/Contains.h"
#include "base/TaskCompletionSource.h"
#include "platform/engine/loop/EngineRandom.h"
#include "platform/engine/loop/Time.h"
#include "platform/engine/objects/Object.h"
#include "platform/rx/Observable.h"

namespace KV {
int Delayer::Delay(float duration, Action action)
{
    return Start(duration, std::move(action));
}

int Delayer::Delay(float duration, const engine::RefTarget& owner, Action action)
{
    // The owner's scene may be unloaded meanwhile: its action must not reach a dead object.
    std::weak_ptr<bool> alive = owner.AliveFlag();
    return Start(duration, [alive, action = std::move(action)] {
        // An expired or false flag means the owner is gone. Only the action is skipped; the delay
        // still ends normally.
        auto flag = alive.lock();
        if (flag && *flag && action) action();
    });
}

int Delayer::Start(float duration, Action action)
{
    int id = 0;
    // An identifier still in the cancelled list would make the new delay skip its action, so
    // another is drawn.
    do {
        id = engine::Random().NextInt(0, std::numeric_limits<int>::max());
    } while (base::Contains(cancelledDelays, id));
    DelayAsync(duration, std::move(action), id);
    return id;
}

void Delayer::CancelDelay(int id)
{
    if (!base::Contains(cancelledDelays, id)) cancelledDelays.push_back(id);
}

bool Delayer::IsCancelled(int id)
{
    return base::Contains(cancelledDelays, id);
}

void Delayer::DelayAsync(float duration, Action action, int id)
{
    (void)StartDelay(duration, std::move(action), id);
}

base::Task<> Delayer::StartDelay(float duration, Action action, int id)
{
    // Started at 10 with a duration of 2.5, it ends on the first update at or after 12.5.
    double end = engine::Time().GameTime() + duration;
    auto done = std::make_shared<base::TaskCompletionSource<>>();
    // Created empty because finish must capture the subscription before Subscribe has returned it.
    auto subscription = std::make_shared<rx::Disposable>();
    auto finish = [done, subscription, action = std::move(action), id] {
        // Disposed before the action runs, so later updates cannot finish the same delay again.
        subscription->Dispose();
        auto cancelled = std::find(cancelledDelays.begin(), cancelledDelays.end(), id);
        if (cancelled != cancelledDelays.end())
            cancelledDelays.erase(cancelled);
        else if (action)
            action();
        done->TrySetResult();
    };
    *subscription = rx::EveryUpdate().Subscribe([end, finish] {
        if (engine::Time().GameTime() >= end) finish();
    });
    return done->GetTask();
}

} // namespace KV
