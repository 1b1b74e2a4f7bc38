#pragma once

#include "base/Delegate.h"
#include "kit/core/container/ICoreService.h"
#include "kit/core/reflection/TypeRegistry.h"
#include "platform/engine/loop/Routine.h"

#include <functional>

namespace Tavelund::Host {

// Frame and application events, delayed calls and routines on one persistent host object.
class IBehaviourHostService : public virtual ICoreService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    using Handler = base::Delegate<void()>;
    using FlagHandler = base::Delegate<void(bool)>;

    virtual void AddFrameUpdate(const Handler& handler) = 0;
    virtual void RemoveFrameUpdate(const Handler& handler) = 0;
    virtual void AddLateFrameUpdate(const Handler& handler) = 0;
    virtual void RemoveLateFrameUpdate(const Handler& handler) = 0;
    virtual void AddApplicationPause(const FlagHandler& handler) = 0;
    virtual void RemoveApplicationPause(const FlagHandler& handler) = 0;
    virtual void AddApplicationFocus(const FlagHandler& handler) = 0;
    virtual void RemoveApplicationFocus(const FlagHandler& handler) = 0;
    virtual void AddApplicationQuit(const Handler& handler) = 0;
    virtual void RemoveApplicationQuit(const Handler& handler) = 0;
    virtual void AddDisable(const Handler& handler) = 0;
    virtual void RemoveDisable(const Handler& handler) = 0;

    // Calls `callback` once `seconds` of unscaled time have passed, never in the frame of the call.
    virtual void InvokeAfterRealtime(const Handler& callback, float seconds) = 0;
    // The same in game time: stands still while the time scale is 0.
    virtual void InvokeAfter(const Handler& callback, float seconds) = 0;
    virtual void CancelInvokeAfter(const Handler& callback) = 0;

    // An empty handle when the host is gone.
    virtual engine::RoutineHandle StartRoutine(engine::Routine routine) = 0;
    // `finished` runs when the routine has ended, not when it is stopped.
    virtual engine::RoutineHandle StartRoutine(engine::Routine routine, std::function<void()> finished) = 0;
    virtual void StopRoutine(const engine::RoutineHandle& routine) = 0;
};

} // namespace Tavelund::Host
