/*
 * Deactivates the object of each collider that enters the trigger found on this component's own
 * object. Initialize makes the subscription and ties it to this component being disabled; without
 * a collider it logs an error and subscribes to nothing.
 */
#include "game/construction/DestroyZone.h"

#include "platform/engine/loop/Console.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/rx/TriggerStreams.h"

namespace Game {

void DestroyZone::Initialize()
{
    auto* trigger = GetComponent<engine::Collider>();
    if (!trigger) {
        engine::Console::Error("DestroyZone: no collider on its object", this);
        return;
    }
    rx::OnTriggerEnter(*trigger)
        .Subscribe([](engine::Collider* other) { other->GetObject().SetActive(false); })
        .EndOnDisable(*this);
}

void DestroyZone::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<DestroyZone>("DestroyZone");
}

} // namespace Game
