/*
 * Keeps the end conditions of a subscription and evaluates them only when asked. The EndOn calls
 * record what to watch, and Live() later compares that with the present state; nothing is notified
 * at the moment an object goes away. Handles forward to the shared state, so a condition set
 * through one copy holds for them all.
 */
#include "platform/rx/Disposable.h"

namespace rx {

// Once false, the answer stays false, because every condition that fails sets disposed_. Ending
// runs from owner to owned: disposing the owned state leaves its owner live.
bool SubscriptionState::Live()
{
    if (disposed_) return false;
    if (owner_ && !owner_->Live()) disposed_ = true;
    // The flag tells a reference that was never set from one whose object is gone, as both read as
    // empty.
    if (tiedToObject_ && (!destroyObject_ || destroyObject_->IsDestroying())) disposed_ = true;
    if (tiedToComponent_ && (!destroyComponent_ || destroyComponent_->IsDestroying())) disposed_ = true;
    if (tiedToDisable_) {
        engine::Behaviour* behaviour = disableOwner_.Get();
        // Any disable since the subscription ends it; one made before the owner was first
        // enabled (in Awake, say) ends at the disable that follows that enable.
        if (!behaviour || behaviour->IsDestroying() || behaviour->DisableCount() != ownerDisableCount_)
            disposed_ = true;
    }
    return !disposed_;
}

void SubscriptionState::EndOnDisable(engine::Behaviour& behaviour)
{
    disableOwner_ = engine::Ref<engine::Behaviour>(behaviour);
    // With a count of 3 stored here, the next disable makes it 4 and Live() turns false, even if
    // the behaviour has been enabled again by then. A second call replaces the first behaviour.
    ownerDisableCount_ = behaviour.DisableCount();
    tiedToDisable_ = true;
}

void SubscriptionState::EndOnDestroy(engine::Object& object)
{
    destroyObject_ = engine::Ref<engine::Object>(object);
    tiedToObject_ = true;
}

void SubscriptionState::EndOnDestroy(engine::Component& component)
{
    destroyComponent_ = engine::Ref<engine::Component>(component);
    tiedToComponent_ = true;
}

void Disposable::Dispose()
{
    if (state_) state_->Dispose();
}

Disposable& Disposable::EndOnDisable(engine::Behaviour& behaviour)
{
    if (state_) state_->EndOnDisable(behaviour);
    return *this;
}

Disposable& Disposable::EndOnDestroy(engine::Object& object)
{
    if (state_) state_->EndOnDestroy(object);
    return *this;
}

Disposable& Disposable::EndOnDestroy(engine::Component& component)
{
    if (state_) state_->EndOnDestroy(component);
    return *this;
}

} // namespace rx
