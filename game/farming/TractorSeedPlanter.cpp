/*
 * Registers the seed planter's fields; at work it moves no part and uses the base SetTool as it
 * is.
 */
#include "game/farming/TractorSeedPlanter.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

// FieldTractor has no Describe of its own, so the fields inherited from it are listed here as
// well.
void TractorSeedPlanter::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<TractorSeedPlanter>("TractorSeedPlanter")
        .Base<ConstructionVehicle>()
        .Field("seedPoint", &TractorSeedPlanter::seedPoint)
        .Field("groundLayer", &TractorSeedPlanter::groundLayer)
        .Field("targetTag", &TractorSeedPlanter::targetTag)
        .Field("seedTrigger", &TractorSeedPlanter::seedTrigger)
        .Field("seedEffects", &TractorSeedPlanter::seedEffects)
        .Field("vibrate", &TractorSeedPlanter::vibrate)
        .Field("sound", &TractorSeedPlanter::sound);
}

} // namespace Game
