/*
 * Turns a vehicle kind into its name and that name into a pool id, with an empty result where
 * there is no pool to name.
 */
#include "game/vehicles/ConstructionVehicles.h"

#include "base/EnumNames.h"

namespace Game {

namespace {

// Names stand in enum order, because the position gives the number: index 6 is ConcreteSmoother,
// which is 6 in the enum.
constexpr auto Names = base::NumberedEnumNames<ConstructionVehicles>({
    "None",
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
    "PropPlacer",
    "TractorGrubber",
    "SeedPlanter",
    "TractorWaterTank",
    "Harvester",
    "PaintingMachine",
    "HarvesterCorn",
    "HarvesterEggplant",
    "HarvesterWatermelon",
    "FenceBuilder",
});

} // namespace

std::optional<std::string_view> VehicleName(ConstructionVehicles vehicle)
{
    return Names.Name(vehicle);
}

std::optional<KV::PoolID> VehicleTypeToPoolID(ConstructionVehicles vehicle)
{
    auto name = VehicleName(vehicle);
    // None has a name in the table, so it needs a test of its own.
    if (!name || vehicle == ConstructionVehicles::None) return std::nullopt;
    return KV::PoolIdOfName(*name);
}

} // namespace Game
