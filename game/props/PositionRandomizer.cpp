/*
 * Gives its target a random local x and z whenever it is enabled, with area as half the size.
 */
#include "game/props/PositionRandomizer.h"

#include "platform/engine/loop/EngineRandom.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"

namespace Game {

void PositionRandomizer::OnEnable()
{
    if (!target) return;
    base::Random& random = engine::Random();
    // An area.x of 3 gives values from -3 to 3; area.y is not used, as y becomes 0.
    float x = random.Range(-area.x, area.x);
    float z = random.Range(-area.z, area.z);
    target->SetLocalPosition({ x, 0.0f, z });
}

void PositionRandomizer::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<PositionRandomizer>("PositionRandomizer")
        .Field("target", &PositionRandomizer::target)
        .Field("area", &PositionRandomizer::area);
}

} // namespace Game
