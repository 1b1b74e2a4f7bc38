#pragma once

#include <string>

#include "framework/utility/LayerMaskExtension.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/physics/Collider.h"
#include "platform/rx/Disposable.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// A trigger volume that calls Interact for colliders entering it that pass one filter: a tag
// or a layer mask. Setup replaces the filter; the subscription ends with the component.
class InteractiveTrigger : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Setup(const std::string& tag);
    void Setup(LayerMask layers);

    virtual void Interact(engine::Collider& other) = 0;

protected:
    rx::Disposable triggerDisposable;

private:
    template<class Filter> void Subscribe(Filter filter);
};

} // namespace KV
