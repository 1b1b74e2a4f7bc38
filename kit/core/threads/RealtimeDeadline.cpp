/*
 * Implements the deadline as a component on its own persistent object, which compares real time
 * with the deadline in each Update.
 */
#include "kit/core/threads/RealtimeDeadline.h"

#include "kit/core/threads/ThreadUtility.h"
#include "platform/engine/loop/Engine.h"

namespace Tavelund::Utility {

void RealtimeDeadlineWatch::Update()
{
    ThreadUtility::InvokeAwaitingCallbacks();
    // Tested after the drain, because a callback run there may have cancelled the deadline.
    if (!expired || engine::Time().RealTime() < deadline) return;
    // Moved to a local first, so the callback can destroy its RealtimeDeadline without destroying
    // the function being run.
    auto call = std::exchange(expired, {});
    call();
}

RealtimeDeadline::RealtimeDeadline(float seconds, std::function<void()> expired)
{
    if (!engine::Engine::TryCurrent()) return;
    engine::Object& object = engine::Scenes().CreateObject("RealtimeDeadline");
    engine::DontDestroyOnLoad(object);
    auto& watch = object.AddComponent<RealtimeDeadlineWatch>();
    watch.deadline = engine::Time().RealTime() + seconds;
    watch.expired = std::move(expired);
    watch_ = &watch;
}

RealtimeDeadline::~RealtimeDeadline()
{
    if (RealtimeDeadlineWatch* watch = watch_.Get()) {
        watch->expired = {};
        if (engine::Engine::TryCurrent()) engine::Destroy(watch->GetObject());
    }
}

} // namespace Tavelund::Utility
