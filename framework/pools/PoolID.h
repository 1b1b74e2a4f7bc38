#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace KV {

// Scene data and the pool asset store pools by number: never renumber.
enum class PoolID : int32_t {
    Currency = 0,
    CurrencyDropElement = 1,
    CurrencyText = 2,
    IronBarStack = 3,
    ProgressStep = 4,
    VehiclePlayer = 5,
    AutoMovePlayer = 6,
    Destroyer = 7,
    Bulldozer = 8,
    StoneFiller = 9,
    IronPlacer = 10,
    CementFiller = 11,
    ConcreteSmoother = 12,
    ParquetPlacer = 13,
    WallBuilder = 14,
    WallPainter = 15,
    LadderBuilder = 16,
    JackHammer = 17,
    WaterFiller = 18,
    ParquetStack = 19,
    TractorGrubber = 20,
    TractorWaterTank = 21,
    Harvester = 22,
    SeedPlanter = 23,
    PaintingMachine = 24,
    AutoMovePlayerWithHaptic = 25,
    HarvesterCorn = 26,
    HarvesterEggplant = 27,
    HarvesterWatermelon = 28,
    FenceBuilder = 29,
    SpeedUpCollectFx = 30,
    StaminaCollectFx = 31,
    RvPanel = 32,
};

// The member's name, or nothing for a number that is not a member.
std::optional<std::string_view> PoolIdName(PoolID poolId);
// The member of that name, if any.
std::optional<PoolID> PoolIdOfName(std::string_view name);

} // namespace KV
