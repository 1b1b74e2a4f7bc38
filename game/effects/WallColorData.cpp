/*
 * Describes the spray and wall colours to the registry, as a data asset with two separately set
 * values.
 */
#include "game/effects/WallColorData.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void WallColorData::Describe(engine::ComponentRegistry& registry)
{
    registry.AddAsset<WallColorData>("WallColorData")
        .Field("sprayColor", &WallColorData::sprayColor)
        .Field("wallColor", &WallColorData::wallColor);
}

} // namespace Game
