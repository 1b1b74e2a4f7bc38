/*
 * Turns pointer presses and releases into calls on the world object under the pointer. Each frame
 * Update looks for one edge, casts a fresh ray for it and passes it to the IClickable found,
 * keeping no target in between.
 */
#include "game/thief/RaycastClicker.h"

#include "platform/engine/input/PointerInput.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/physics/Physics.h"

namespace Game {

void RaycastClicker::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<RaycastClicker>("RaycastClicker").Field("clickLayers", &RaycastClicker::clickLayers);
}

void RaycastClicker::Update()
{
    if (engine::PointerInput::WentDown()) {
        if (IClickable* clickable = ClickableUnderPointer()) clickable->OnPointerDown();
    } else if (engine::PointerInput::WentUp()) {
        if (IClickable* clickable = ClickableUnderPointer()) clickable->OnPointerUp();
    }
}

IClickable* RaycastClicker::ClickableUnderPointer() const
{
    engine::RaycastHit hit;
    if (!engine::Physics::RaycastFromMainCamera(
            engine::PointerInput::Position(), hit, engine::Physics::Infinity, clickLayers))
        return nullptr;
    // Null when the ray misses, when the hit has no collider, or when that collider's object
    // carries no IClickable.
    return hit.collider ? hit.collider->GetObject().GetComponent<IClickable>() : nullptr;
}

} // namespace Game
