#pragma once

#include "platform/engine/physics/Rigidbody.h"

namespace KV::Extensions {

struct RigidbodyExtension {
    // A magnitude in [minForce, maxForce] with a random sign.
    static float GetRandomValue(float minForce, float maxForce);
    // A force whose x, y and z are three separate draws of GetRandomValue.
    static void RandomDash(engine::Rigidbody& body, float minForce, float maxForce);
};

} // namespace KV::Extensions
