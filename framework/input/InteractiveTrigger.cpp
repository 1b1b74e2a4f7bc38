/*
 * Subscribes to the trigger stream of the object's own collider and passes each accepted collider
 * to Interact. Both Setup overloads only build a filter and share Subscribe.
 */
#include "framework/input/InteractiveTrigger.h"

#include "platform/engine/loop/Console.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/rx/TriggerStreams.h"

namespace KV {

template<class Filter> void InteractiveTrigger::Subscribe(Filter filter)
{
    // Dropped before the collider check, so a failed Setup leaves no subscription, not even the
    // earlier one.
    triggerDisposable.Dispose();
    auto* trigger = GetComponent<engine::Collider>();
    if (!trigger) {
        engine::Console::Error("InteractiveTrigger: no collider on its object", this);
        return;
    }
    triggerDisposable =
        rx::OnTriggerEnter(*trigger).Where(filter).Subscribe([this](engine::Collider* other) { Interact(*other); });
    // The callback captures this, so it must not outlive the component.
    triggerDisposable.EndOnDestroy(*this);
}

void InteractiveTrigger::Setup(const std::string& tag)
{
    Subscribe(rx::HasTag(tag));
}

void InteractiveTrigger::Setup(LayerMask layers)
{
    Subscribe(rx::InLayers(layers));
}

void InteractiveTrigger::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<InteractiveTrigger>("InteractiveTrigger");
}

} // namespace KV
