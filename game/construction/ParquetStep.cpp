#include "game/construction/ParquetStep.h"

#include "game/construction/Floor.h"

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
    SetStepArguments(std::move(arguments));
    FloorStep::Initialize();
}

} // namespace Game
