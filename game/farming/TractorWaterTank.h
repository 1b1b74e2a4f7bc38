#pragma once

#include <string>

#include "game/vehicles/ConstructionVehicle.h"
#include "platform/engine/physics/Collider.h"
#include "platform/rx/Disposable.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Waters plants: every plant it has passed over starts growing.
class TractorWaterTank : public ConstructionVehicle {
public:
    void StartVehicle() override;
    void StopVehicle() override;

    static void Describe(engine::ComponentRegistry& registry);

    std::string targetTag;
    engine::Ref<engine::Collider> waterTrigger;
    engine::Ref<VibrateInterval> vibrate;

private:
    rx::Disposable triggerDisposable_;
};

} // namespace Game
