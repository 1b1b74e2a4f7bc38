#pragma once

#include <functional>
#include <vector>

#include "base/Task.h"
#include "platform/engine/objects/Ref.h"

namespace KV {

// Cancellable calls after a number of seconds of game time (standing still at time scale 0).
class Delayer {
public:
    using Action = std::function<void()>;

    // Starts the wait and returns its identifier at once. With an owner, the action is
    // skipped when the owner has been destroyed meanwhile.
    static int Delay(float duration, Action action);
    static int Delay(float duration, const engine::RefTarget& owner, Action action);
    static void CancelDelay(int id);

    static void DelayAsync(float duration, Action action, int id);
    // Completes once the wait is over and the action has run (or was skipped).
    static base::Task<> StartDelay(float duration, Action action, int id);

    static bool IsCancelled(int id);

private:
    static int Start(float duration, Action action);

    static inline std::vector<int> cancelledDelays;
};

} // namespace KV
