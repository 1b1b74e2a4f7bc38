/*
 * Adds a small turn to the local rotation each frame, scaled by the frame's time.
 */
#include "framework/effects/SimpleRotator.h"

#include "platform/engine/loop/Time.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scenes/FieldCodec.h"

namespace KV::Utility {

void SimpleRotator::Update()
{
    engine::Transform& transform = GetTransform();
    // The new turn is multiplied on the right, which applies it about the object's own axes; the
    // other order would use the parent's.
    transform.SetLocalRotation(
        transform.LocalRotation() * engine::RotationFromEuler(rotationSpeed * engine::Time().DeltaTime()));
}

void SimpleRotator::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<SimpleRotator>("SimpleRotator").Field("rotationSpeed", &SimpleRotator::rotationSpeed);
}

} // namespace KV::Utility
