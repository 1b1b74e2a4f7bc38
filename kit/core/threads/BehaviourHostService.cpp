/*
 * Gives code outside the engine's component system access to frame events, delayed calls and
 * routines by running them on one HostBehaviour. OnInitialize creates that component on an object
 * that survives scene loads, and StopHost stops its routines and destroys it. The methods in
 * between look the component up again at each use and do nothing when it is gone. A delayed call
 * is a routine that counts frame time and ends in FinishDelayedCall, while delayedCalls remembers
 * its handle so that it can be cancelled.
 */
#include "kit/core/threads/BehaviourHostService.h"

#include "kit/core/logging/Log.h"
#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/core/reflection/TypeRegistry.h"
#include "kit/core/threads/ThreadUtility.h"
#include "platform/engine/loop/Engine.h"

#include <algorithm>

namespace Tavelund::Host {

namespace {

// The caller's handle belongs to this wrapper, not to the inner routine. Stopping it abandons the
// wrapper at the co_await, which is why `finished` is skipped then.
engine::Routine RunThenNotify(engine::Routine routine, std::function<void()> finished)
{
    co_await routine;
    if (finished) finished();
}

} // namespace

BehaviourHostService::~BehaviourHostService()
{
    // Harmless after OnDeinitialize: the reference is already reset, so the second pass finds no
    // host.
    StopHost();
}

void BehaviourHostService::OnInitialize()
{
    if (!engine::Engine::TryCurrent()) {
        Logging::Log::Error(
            "BehaviourHostService needs a running engine: frame events, delayed calls and routines are off");
        return;
    }
    // Headless stand-in for the engine recording its main thread after the first scene load.
    Utility::ThreadUtility::SetMainThreadId();
    engine::Object& host = engine::Scenes().CreateObject("BehaviourHost");
    behaviour = &host.AddComponent<HostBehaviour>();
    engine::DontDestroyOnLoad(host);
    // Runs what was queued before the host existed instead of leaving it for the first Update. The
    // thread id is set earlier, so these callbacks already see IsMainThread() as true.
    Utility::ThreadUtility::InvokeAwaitingCallbacks();
}

void BehaviourHostService::OnDeinitialize()
{
    StopHost();
}

void BehaviourHostService::StopHost()
{
    if (HostBehaviour* host = behaviour.Get()) {
        // Delayed calls hold a raw pointer to this service, so their routines must end before the
        // service does.
        host->StopAllRoutines();
        engine::Destroy(host->GetObject());
    }
    behaviour.Reset();
}

void BehaviourHostService::AddFrameUpdate(const Handler& handler)
{
    // Without a host the handler is dropped, not kept for later, so listeners have to be added
    // after OnInitialize.
    Forward(&HostBehaviour::FrameUpdate, handler, true);
}
void BehaviourHostService::RemoveFrameUpdate(const Handler& handler)
{
    Forward(&HostBehaviour::FrameUpdate, handler, false);
}
void BehaviourHostService::AddLateFrameUpdate(const Handler& handler)
{
    Forward(&HostBehaviour::LateFrameUpdate, handler, true);
}
void BehaviourHostService::RemoveLateFrameUpdate(const Handler& handler)
{
    Forward(&HostBehaviour::LateFrameUpdate, handler, false);
}
void BehaviourHostService::AddApplicationPause(const FlagHandler& handler)
{
    Forward(&HostBehaviour::ApplicationPause, handler, true);
}
void BehaviourHostService::RemoveApplicationPause(const FlagHandler& handler)
{
    Forward(&HostBehaviour::ApplicationPause, handler, false);
}
void BehaviourHostService::AddApplicationFocus(const FlagHandler& handler)
{
    Forward(&HostBehaviour::ApplicationFocus, handler, true);
}
void BehaviourHostService::RemoveApplicationFocus(const FlagHandler& handler)
{
    Forward(&HostBehaviour::ApplicationFocus, handler, false);
}
void BehaviourHostService::AddApplicationQuit(const Handler& handler)
{
    Forward(&HostBehaviour::ApplicationQuit, handler, true);
}
void BehaviourHostService::RemoveApplicationQuit(const Handler& handler)
{
    Forward(&HostBehaviour::ApplicationQuit, handler, false);
}
void BehaviourHostService::AddDisable(const Handler& handler)
{
    Forward(&HostBehaviour::Disable, handler, true);
}
void BehaviourHostService::RemoveDisable(const Handler& handler)
{
    Forward(&HostBehaviour::Disable, handler, false);
}

// Parameters are taken by value because the coroutine outlives the call that started it. Progress
// is a fraction of the delay: with 0.5 seconds and frames of 0.2, the steps reach 0.4, 0.8 and
// 1.2, and the callback runs on the third.
engine::Routine BehaviourHostService::WaitThenInvoke(
    BehaviourHostService* host, Handler callback, float seconds, bool realtime, HandleCell self)
{
    float progress = 0.0f;
    for (bool firstStep = true;; firstStep = false) {
        const auto& clock = engine::Time();
        float frameTime = realtime ? clock.UnscaledDeltaTime() : clock.DeltaTime();
        // A zero delay is due on the next step with time in it, instead of dividing by zero.
        progress += seconds > 0.0f ? frameTime / seconds : (frameTime > 0.0f ? 1.0f : 0.0f);
        // The first step cannot finish the wait, however long its frame was: a delay of 0.1 in a
        // frame of 0.2 gives progress 2.0 at once, yet still waits for another frame.
        if (!firstStep && progress >= 1.0f) break;
        co_await engine::NextFrame {};
    }
    host->FinishDelayedCall(callback, self);
}

void BehaviourHostService::ScheduleDelayedCall(const Handler& callback, float seconds, bool realtime)
{
    HostBehaviour* host = behaviour.Get();
    if (!callback || !host) return;
    // The routine needs a key to find its own entry, but its handle exists only after StartRoutine
    // returns. The shared cell is therefore made first and filled afterwards, and its address
    // serves as the key.
    auto self = std::make_shared<engine::RoutineHandle>();
    *self = host->StartRoutine(WaitThenInvoke(this, callback, seconds, realtime, self));
    auto entry = std::find_if(
        delayedCalls.begin(), delayedCalls.end(), [&](const auto& call) { return call.first == callback; });
    if (entry != delayedCalls.end())
        entry->second = self; // the earlier wait keeps running, unseen
    else
        delayedCalls.emplace_back(callback, self);
}

void BehaviourHostService::FinishDelayedCall(const Handler& callback, const HandleCell& self)
{
    // Only the wait the map still knows removes the entry, so a replaced wait cannot drop its successor.
    std::erase_if(delayedCalls, [&](const auto& call) { return call.first == callback && call.second == self; });
    // Runs after the entry is removed, so a callback that schedules itself again keeps its new
    // entry.
    callback();
}

void BehaviourHostService::InvokeAfterRealtime(const Handler& callback, float seconds)
{
    ScheduleDelayedCall(callback, seconds, true);
}

void BehaviourHostService::InvokeAfter(const Handler& callback, float seconds)
{
    ScheduleDelayedCall(callback, seconds, false);
}

void BehaviourHostService::CancelInvokeAfter(const Handler& callback)
{
    auto entry = std::find_if(
        delayedCalls.begin(), delayedCalls.end(), [&](const auto& call) { return call.first == callback; });
    // Also the case when the call has already fired, since FinishDelayedCall removed its entry.
    // With two waits for one callback, only the later one can be found here.
    if (entry == delayedCalls.end()) {
        Logging::Log::Warning("Could not find delegate. Impossible to cancel invokation.");
        return;
    }
    if (HostBehaviour* host = behaviour.Get()) host->StopRoutine(*entry->second);
    delayedCalls.erase(entry);
}

engine::RoutineHandle BehaviourHostService::StartRoutine(engine::Routine routine)
{
    HostBehaviour* host = behaviour.Get();
    if (!host) return {};
    // A missing engine reference is reported like a missing host, by an empty handle instead of an
    // exception.
    try {
        return host->StartRoutine(std::move(routine));
    } catch (const engine::MissingReference&) {
        return {};
    }
}

engine::RoutineHandle BehaviourHostService::StartRoutine(engine::Routine routine, std::function<void()> finished)
{
    // Without a host neither the routine nor `finished` runs, so a caller must not rely on
    // `finished` for cleanup.
    if (!behaviour) return {};
    return StartRoutine(RunThenNotify(std::move(routine), std::move(finished)));
}

void BehaviourHostService::StopRoutine(const engine::RoutineHandle& routine)
{
    if (HostBehaviour* host = behaviour.Get()) host->StopRoutine(routine);
}

void BehaviourHostService::Describe(Utility::TypeRegistry& registry)
{
    // This name must stay equal to the one given in the interface's ServiceTypeKeyAttribute.
    registry.Register<Host::BehaviourHostService>("Tavelund.Host.BehaviourHostService", "Tavelund.Core")
        .Base<CoreService>()
        .Base<Host::IBehaviourHostService>()
        .Attribute(Initialization::RequiredServicesAttribute {})
        .Attribute(Initialization::InitializeAfterServicesAttribute {
            { "Tavelund.FilteredLoggerConfigurator.ILoggerConfiguratorService" } });
}

} // namespace Tavelund::Host
