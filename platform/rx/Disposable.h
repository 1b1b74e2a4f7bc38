#pragma once

// Object.h first: it brings in Behaviour.h in the order the engine headers need.
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/Ref.h"

#include <memory>

namespace rx {

// What one subscription shares between its handle and the streams that feed it. Streams
// check Live() before every delivery and drop the subscription once it reads false.
class SubscriptionState {
public:
    void Dispose() { disposed_ = true; }
    bool Live();

    // A subscription made for an operator lives only as long as the one it serves.
    void SetOwner(std::shared_ptr<SubscriptionState> owner) { owner_ = std::move(owner); }
    void EndOnDisable(engine::Behaviour& behaviour);
    void EndOnDestroy(engine::Object& object);
    void EndOnDestroy(engine::Component& component);

private:
    bool disposed_ = false;
    std::shared_ptr<SubscriptionState> owner_;
    engine::Ref<engine::Behaviour> disableOwner_;
    uint32_t ownerDisableCount_ = 0;
    bool tiedToDisable_ = false;
    engine::Ref<engine::Object> destroyObject_;
    bool tiedToObject_ = false;
    engine::Ref<engine::Component> destroyComponent_;
    bool tiedToComponent_ = false;
};

// Handle to a subscription. Copies share it; dropping the handle does not end it, so a
// timer may be started and forgotten. Empty and ended handles ignore every call.
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::shared_ptr<SubscriptionState> state) : state_(std::move(state)) { }

    void Dispose();
    bool IsDisposed() const { return !state_ || !state_->Live(); }

    // Ends the subscription when `behaviour` is next disabled (or destroyed).
    Disposable& EndOnDisable(engine::Behaviour& behaviour);
    // Ends the subscription when `object` or `component` is destroyed.
    Disposable& EndOnDestroy(engine::Object& object);
    Disposable& EndOnDestroy(engine::Component& component);

    const std::shared_ptr<SubscriptionState>& State() const { return state_; }

private:
    std::shared_ptr<SubscriptionState> state_;
};

} // namespace rx
