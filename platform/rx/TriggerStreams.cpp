/*
 * Turns a collider's trigger events into streams: a request for either stream finds or adds a
 * TriggerObserver on the collider's object, and that observer binds to the events and passes each
 * contact to its subjects.
 */
#include "platform/rx/TriggerStreams.h"

namespace rx {

namespace {

using Handler = base::Event<engine::Collider&>::Handler;

TriggerObserver& ObserverOf(engine::Collider& trigger)
{
    engine::Object& object = trigger.GetObject();
    // An object can carry several triggers, each with its own observer, so the watched collider is
    // compared. Asking again for the same trigger reuses its observer instead of binding twice.
    for (TriggerObserver* observer : object.GetComponents<TriggerObserver>()) {
        if (observer->Watched().Get() == &trigger) return *observer;
    }
    TriggerObserver& observer = object.AddComponent<TriggerObserver>();
    observer.Watch(trigger);
    return observer;
}

} // namespace

TriggerObserver::~TriggerObserver()
{
    // The collider may outlive its observer (or go first, when the handle reads empty).
    if (engine::Collider* collider = collider_.Get()) {
        collider->TriggerEntered() -= Handler::Bind<&TriggerObserver::Enter>(this);
        collider->TriggerExited() -= Handler::Bind<&TriggerObserver::Exit>(this);
    }
}

void TriggerObserver::Watch(engine::Collider& collider)
{
    // Kept so that the destructor can unbind these same two handlers.
    collider_ = engine::Ref<engine::Collider>(collider);
    collider.TriggerEntered() += Handler::Bind<&TriggerObserver::Enter>(this);
    collider.TriggerExited() += Handler::Bind<&TriggerObserver::Exit>(this);
}

Observable<engine::Collider*> OnTriggerEnter(engine::Collider& trigger)
{
    return ObserverOf(trigger).Entered();
}

Observable<engine::Collider*> OnTriggerExit(engine::Collider& trigger)
{
    return ObserverOf(trigger).Exited();
}

} // namespace rx
