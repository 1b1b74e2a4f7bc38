/*
 * Turns the object on each update by rotationSpeed times the frame's delta time, so the turn rate
 * does not depend on frame rate.
 */
#include "framework/SimpleRotator.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FieldCodec.h"

namespace KV::Utility {

void SimpleRotator::Update() {
    engine::Transform& transform = GetTransform();
    // A speed of 90 over a 0.02 s frame adds 1.8.
    transform.SetLocalRotation(transform.LocalRotation() *
                               engine::RotationFromEuler(rotationSpeed * engine::Time().DeltaTime()));
}

} // namespace KV::Utility
