/*
 * Describes a floor's colour and two textures to the registry, as an asset because the class
 * derives from DataAsset, not from a component.
 */
#include "game/effects/ParquetTextureData.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void ParquetTextureData::Describe(engine::ComponentRegistry& registry)
{
    registry.AddAsset<ParquetTextureData>("ParquetTextureData")
        .Field("parquetColor", &ParquetTextureData::parquetColor)
        .Field("parquet", &ParquetTextureData::parquet)
        .Field("marble", &ParquetTextureData::marble);
}

} // namespace Game
