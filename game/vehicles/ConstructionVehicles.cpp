#include "game/vehicles/ConstructionVehicles.h"

#include <array>

namespace Game {

namespace {

constexpr std::array<std::string_view, 23> Names = {
    "None",          "Destroyer",        "Bulldozer",      "StoneFiller",     "IronPlacer",
    "CementFiller",  "ConcreteSmoother", "ParquetPlacer",  "WallBuilder",     "WallPainter",
    "LadderBuilder", "JackHammer",       "WaterFiller",    "PropPlacer",      "TractorGrubber",
    "SeedPlanter",   "TractorWaterTank", "Harvester",      "PaintingMachine", "HarvesterCorn",
    "HarvesterEggplant", "HarvesterWatermelon", "FenceBuilder",
};

} // namespace

std::optional<std::string_view> VehicleName(ConstructionVehicles vehicle) {
    auto index = static_cast<int32_t>(vehicle);
    if (index < 0 || index >= static_cast<int32_t>(Names.size())) return std::nullopt;
    return Names[static_cast<size_t>(index)];
}

std::optional<KV::PoolID> VehicleTypeToPoolID(ConstructionVehicles vehicle) {
    auto name = VehicleName(vehicle);
    if (!name || vehicle == ConstructionVehicles::None) return std::nullopt;
    // The pool numbers are dense from 0.
    for (int32_t id = 0;; ++id) {
        auto pool = KV::PoolIdName(static_cast<KV::PoolID>(id));
        if (!pool) return std::nullopt;
        if (*pool == *name) return static_cast<KV::PoolID>(id);
    }
}

} // namespace Game
