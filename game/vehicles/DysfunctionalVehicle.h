#pragma once

#include "game/vehicles/ConstructionVehicle.h"

namespace Game {

// Carried for show: it does no work.
class DysfunctionalVehicle : public ConstructionVehicle {
public:
    void StartVehicle() override { }
};

} // namespace Game
