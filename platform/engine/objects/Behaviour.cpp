/*
 * Switches a behaviour on and off, starts and stops its routines and passes trigger events to its
 * hooks. The engine's scheduler runs the routines, while routines_ holds plain pointers to the
 * states of this behaviour's own. Callers get a weak handle, which may outlive its routine.
 */
#include "platform/engine/objects/Behaviour.h"

#include "platform/engine/loop/Console.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/loop/RoutineScheduler.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/ErrorBoundary.h"
#include "platform/engine/objects/Lifecycle.h"

namespace engine {

Behaviour::~Behaviour()
{
    // Routine states point back at their owner, so they must be detached before this object's
    // memory goes.
    StopAllRoutines();
}

void Behaviour::SetEnabled(bool enabled)
{
    // Setting the present value again does not reach Lifecycle.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Lifecycle::Refresh(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine)
{
    if (!routine) {
        Console::Error("StartRoutine was given an empty routine", this);
        return {};
    }
    Object& object = GetObject();
    // The behaviour's own enabled_ is not asked: a disabled behaviour on an active object can
    // still start routines.
    if (!object.ActiveInHierarchy() || !object.GetScene().IsLoaded() || object.IsDestroying() || IsDestroying()) {
        Console::Error("A routine cannot start on '" + object.Name() + "': the object is inactive or going away", this);
        return {};
    }
    return RoutineHandle(Engine::Current().GetRoutines().Start(*this, std::move(routine)));
}

void Behaviour::StopRoutine(const RoutineHandle& routine)
{
    auto state = routine.state_.lock();
    // A handle to another behaviour's routine, or to one already detached by StopAllRoutines, is
    // ignored.
    if (state && state->owner == this) Engine::Current().GetRoutines().Stop(*state);
}

void Behaviour::StopAllRoutines()
{
    while (!routines_.empty()) {
        RoutineState* state = routines_.back();
        // Stop releases the routine, which takes it off this list; a running one stays on it
        // until it next suspends, so it is taken off here.
        routines_.pop_back();
        // Cleared before Stop, so that a state still held elsewhere does not point at a behaviour
        // that may be in its destructor.
        state->owner = nullptr;
        Engine::Current().GetRoutines().Stop(*state);
    }
}

void Behaviour::DeliverTriggerEnter(Collider& other)
{
    if (enabledActive_) Guarded(*this, "OnTriggerEnter", [&] { OnTriggerEnter(other); });
}

void Behaviour::DeliverTriggerExit(Collider& other)
{
    if (enabledActive_) Guarded(*this, "OnTriggerExit", [&] { OnTriggerExit(other); });
}

void Behaviour::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<Behaviour>("Behaviour").Method<&Behaviour::SetEnabled>("SetEnabled");
}

} // namespace engine
