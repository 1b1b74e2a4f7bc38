#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/pools/PoolID.h"

namespace Game {

// Scene data stores these by number: never renumber. The member's name selects the pool.
enum class ConstructionVehicles : int32_t {
    None = 0,
    Destroyer = 1,
    Bulldozer = 2,
    StoneFiller = 3,
    IronPlacer = 4,
    CementFiller = 5,
    ConcreteSmoother = 6,
    ParquetPlacer = 7,
    WallBuilder = 8,
    WallPainter = 9,
    LadderBuilder = 10,
    JackHammer = 11,
    WaterFiller = 12,
    PropPlacer = 13,
    TractorGrubber = 14,
    SeedPlanter = 15,
    TractorWaterTank = 16,
    Harvester = 17,
    PaintingMachine = 18,
    HarvesterCorn = 19,
    HarvesterEggplant = 20,
    HarvesterWatermelon = 21,
    FenceBuilder = 22,
};

std::optional<std::string_view> VehicleName(ConstructionVehicles vehicle);

// The pool named like the kind; nothing for None, PropPlacer and numbers that are not members.
std::optional<KV::PoolID> VehicleTypeToPoolID(ConstructionVehicles vehicle);

} // namespace Game
