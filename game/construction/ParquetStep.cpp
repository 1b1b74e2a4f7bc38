/*
 * Collects the material of each parquet tile below the step and hands the list to the character as
 * step arguments. Tiles without a renderer add an empty entry, which keeps the tile order.
 */
#include "game/construction/ParquetStep.h"

#include "game/construction/Floor.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void ParquetStep::GetParquets()
{
    parquetMaterials.clear();
    for (Floor* floor : GetComponentsInChildren<Floor>(true))
        for (engine::Renderer* tile : floor->GetFloorRenderers())
            parquetMaterials.emplace_back(tile ? tile->SharedMaterial() : nullptr);
}

void ParquetStep::Initialize()
{
    if (parquetMaterials.empty()) GetParquets();
    auto arguments = std::make_unique<ParquetStepArgs>();
    arguments->Parquets = parquetMaterials;
    // Must precede the base Initialize, which passes the arguments to the character.
    SetStepArguments(std::move(arguments));
    FloorStep::Initialize();
}

void ParquetStep::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<ParquetStep>("ParquetStep")
        .Base<FloorStep>()
        .Field("parquetMaterials", &ParquetStep::parquetMaterials);
}

} // namespace Game
