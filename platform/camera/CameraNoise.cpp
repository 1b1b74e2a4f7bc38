/*
 * Binds the two gains to the names under which the registry knows them, directly to the members
 * and not through the setters.
 */
#include "platform/camera/CameraNoise.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace camera {

void CameraNoise::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<CameraNoise>("CameraNoise")
        .Field("amplitudeGain", &CameraNoise::amplitudeGain_)
        .Field("frequencyGain", &CameraNoise::frequencyGain_);
}

} // namespace camera
