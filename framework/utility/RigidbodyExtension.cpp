/*
 * Pushes a body with a random force, using the engine's random source for both the magnitudes and
 * the signs.
 */
#include "framework/utility/RigidbodyExtension.h"

#include "platform/engine/loop/EngineRandom.h"
#include "platform/engine/objects/Object.h"

namespace KV::Extensions {

float RigidbodyExtension::GetRandomValue(float minForce, float maxForce)
{
    base::Random& random = engine::Random();
    float magnitude = random.Range(minForce, maxForce);
    // The upper bound is left out of the draw, so the result is 0 or 1 and each sign is equally
    // likely.
    return random.NextInt(0, 2) == 0 ? -magnitude : magnitude;
}

void RigidbodyExtension::RandomDash(engine::Rigidbody& body, float minForce, float maxForce)
{
    // The limits hold per axis, not for the whole force: three draws of 10 make a length of about
    // 17.3.
    float x = GetRandomValue(minForce, maxForce);
    float y = GetRandomValue(minForce, maxForce);
    float z = GetRandomValue(minForce, maxForce);
    body.AddForce({ x, y, z });
}

} // namespace KV::Extensions
