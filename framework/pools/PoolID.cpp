#include "framework/pools/PoolID.h"

#include <array>

namespace KV {
namespace {

constexpr std::array<std::string_view, 33> Names = {
    "Currency",         "CurrencyDropElement", "CurrencyText",        "IronBarStack",
    "ProgressStep",     "VehiclePlayer",       "AutoMovePlayer",      "Destroyer",
    "Bulldozer",        "StoneFiller",         "IronPlacer",          "CementFiller",
    "ConcreteSmoother", "ParquetPlacer",       "WallBuilder",         "WallPainter",
    "LadderBuilder",    "JackHammer",          "WaterFiller",         "ParquetStack",
    "TractorGrubber",   "TractorWaterTank",    "Harvester",           "SeedPlanter",
    "PaintingMachine",  "AutoMovePlayerWithHaptic", "HarvesterCorn",  "HarvesterEggplant",
    "HarvesterWatermelon", "FenceBuilder",     "SpeedUpCollectFx",    "StaminaCollectFx",
    "RvPanel",
};

} // namespace

std::optional<std::string_view> PoolIdName(PoolID poolId) {
    auto index = static_cast<int32_t>(poolId);
    if (index < 0 || index >= static_cast<int32_t>(Names.size())) return std::nullopt;
    return Names[static_cast<size_t>(index)];
}

} // namespace KV
