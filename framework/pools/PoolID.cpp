/*
 * Translates pool numbers to names and back from one table. PoolingManager relies on the names to
 * find the entry from which an empty pool can grow.
 */
#include "framework/pools/PoolID.h"

#include "base/EnumNames.h"

namespace KV {
namespace {

// A name's position is its enum number: "IronBarStack" stands at index 3, as PoolID::IronBarStack
// is 3. A new pool belongs at the end of both lists, since one inserted between would shift the
// names after it.
constexpr auto Names = base::NumberedEnumNames<PoolID>({
    "Currency",
    "CurrencyDropElement",
    "CurrencyText",
    "IronBarStack",
    "ProgressStep",
    "VehiclePlayer",
    "AutoMovePlayer",
    "Destroyer",
    "Bulldozer",
    "StoneFiller",
    "IronPlacer",
    "CementFiller",
    "ConcreteSmoother",
    "ParquetPlacer",
    "WallBuilder",
    "WallPainter",
    "LadderBuilder",
    "JackHammer",
    "WaterFiller",
    "ParquetStack",
    "TractorGrubber",
    "TractorWaterTank",
    "Harvester",
    "SeedPlanter",
    "PaintingMachine",
    "AutoMovePlayerWithHaptic",
    "HarvesterCorn",
    "HarvesterEggplant",
    "HarvesterWatermelon",
    "FenceBuilder",
    "SpeedUpCollectFx",
    "StaminaCollectFx",
    "RvPanel",
});

} // namespace

std::optional<std::string_view> PoolIdName(PoolID poolId)
{
    return Names.Name(poolId);
}

std::optional<PoolID> PoolIdOfName(std::string_view name)
{
    return Names.Value(name);
}

} // namespace KV
