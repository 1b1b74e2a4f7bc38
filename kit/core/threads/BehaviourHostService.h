/*
 * Puts a service front on a single engine component, which exists from OnInitialize to
 * OnDeinitialize. Outside that span, or without an engine, subscriptions and delayed calls are
 * dropped and routine starts give an empty handle. Delayed calls are also remembered by callback,
 * so a caller cancels one by passing an equal delegate.
 */
#pragma once

#include "kit/core/container/CoreService.h"
#include "kit/core/reflection/TypeRegistry.h"
#include "kit/core/threads/HostBehaviour.h"
#include "kit/core/threads/IBehaviourHostService.h"
#include "platform/engine/objects/Ref.h"

#include <memory>
#include <utility>
#include <vector>

namespace Tavelund::Host {

class BehaviourHostService : public CoreService, public IBehaviourHostService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    ~BehaviourHostService() override;

    void AddFrameUpdate(const Handler& handler) override;
    void RemoveFrameUpdate(const Handler& handler) override;
    void AddLateFrameUpdate(const Handler& handler) override;
    void RemoveLateFrameUpdate(const Handler& handler) override;
    void AddApplicationPause(const FlagHandler& handler) override;
    void RemoveApplicationPause(const FlagHandler& handler) override;
    void AddApplicationFocus(const FlagHandler& handler) override;
    void RemoveApplicationFocus(const FlagHandler& handler) override;
    void AddApplicationQuit(const Handler& handler) override;
    void RemoveApplicationQuit(const Handler& handler) override;
    void AddDisable(const Handler& handler) override;
    void RemoveDisable(const Handler& handler) override;

    void InvokeAfterRealtime(const Handler& callback, float seconds) override;
    void InvokeAfter(const Handler& callback, float seconds) override;
    void CancelInvokeAfter(const Handler& callback) override;

    engine::RoutineHandle StartRoutine(engine::Routine routine) override;
    engine::RoutineHandle StartRoutine(engine::Routine routine, std::function<void()> finished) override;
    void StopRoutine(const engine::RoutineHandle& routine) override;

protected:
    void OnInitialize() override;
    void OnDeinitialize() override;

private:
    using HandleCell = std::shared_ptr<engine::RoutineHandle>;

    static engine::Routine WaitThenInvoke(
        BehaviourHostService* host, Handler callback, float seconds, bool realtime, HandleCell self);
    void ScheduleDelayedCall(const Handler& callback, float seconds, bool realtime);
    void FinishDelayedCall(const Handler& callback, const HandleCell& self);
    // May be called repeatedly; the destructor relies on this.
    void StopHost();

    // The member pointer selects the event, so one body serves each Add and Remove pair:
    // AddFrameUpdate passes &HostBehaviour::FrameUpdate with true and ends in
    // host->FrameUpdate.Add(handler).
    template<class E, class H> void Forward(E HostBehaviour::*event, const H& handler, bool add)
    {
        if (HostBehaviour* host = behaviour.Get()) {
            if (add)
                (host->*event).Add(handler);
            else
                (host->*event).Remove(handler);
        }
    }

    // Empty until OnInitialize and after StopHost, so test the result of Get() at each use.
    engine::Ref<HostBehaviour> behaviour;
    // Holds at most one entry per equal callback, pointing to its latest wait. The cell is shared
    // with the waiting routine, which compares the pointer to recognise its own entry.
    std::vector<std::pair<Handler, HandleCell>> delayedCalls;
};

} // namespace Tavelund::Host
