#pragma once

#include "platform/engine/objects/Object.h"
#include "platform/engine/physics/Collider.h"
#include "platform/rx/Subject.h"

#include <string>

namespace rx {

// Hands one collider's trigger contacts to streams; kept on the collider's object.
class TriggerObserver final : public engine::Component {
public:
    ~TriggerObserver() override;

    void Watch(engine::Collider& collider);
    const engine::Ref<engine::Collider>& Watched() const { return collider_; }
    Observable<engine::Collider*> Entered() const { return entered_.AsObservable(); }
    Observable<engine::Collider*> Exited() const { return exited_.AsObservable(); }

private:
    void Enter(engine::Collider& other) { entered_.OnNext(&other); }
    void Exit(engine::Collider& other) { exited_.OnNext(&other); }

    engine::Ref<engine::Collider> collider_;
    Subject<engine::Collider*> entered_;
    Subject<engine::Collider*> exited_;
};

// The colliders entering or leaving `trigger`.
Observable<engine::Collider*> OnTriggerEnter(engine::Collider& trigger);
Observable<engine::Collider*> OnTriggerExit(engine::Collider& trigger);

// Filters for those streams: the other collider's object has the tag, or a layer in the mask.
inline auto HasTag(std::string tag)
{
    return [tag = std::move(tag)](engine::Collider* other) { return other->GetObject().CompareTag(tag); };
}

inline auto InLayers(unsigned mask)
{
    return [mask](engine::Collider* other) {
        int layer = other->GetObject().Layer();
        return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
    };
}

} // namespace rx
