/*
 * Adds to the common vehicle a dig point, a vibration and a sound that other code can set, and
 * keeps the spline mesh and the disposable handle private to the work between its Initialize,
 * StartVehicle and StopVehicle overrides.
 */
#pragma once

#include "game/vehicles/ConstructionVehicle.h"
#include "platform/rx/Disposable.h"
#include "platform/spline/SplineMesh.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Shows the smoothed road behind its plate.
class ConcreteSmoothing : public ConstructionVehicle {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize(StepArgs* args) override;
    void StartVehicle() override;
    void StopVehicle() override;

    engine::Ref<engine::Transform> digPoint;
    engine::Ref<VibrateInterval> vibrate;
    engine::Ref<engine::AudioSource> sound;

private:
    engine::Ref<spline::SplineMesh> land_;
    rx::Disposable digger_;
};

} // namespace Game
