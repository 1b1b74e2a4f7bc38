/*
 * Declares a vehicle whose start and stop switch a per-frame dig on and off.
 */
#pragma once

#include <glm/vec3.hpp>

#include "game/vehicles/ConstructionVehicle.h"
#include "platform/engine/render/AnimationCurve.h"
#include "platform/rx/Disposable.h"
#include "platform/spline/SplineMesh.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Eats the land ahead away and pushes a growing mound of earth.
class Bulldozer : public ConstructionVehicle {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize(StepArgs* args) override;
    void StartVehicle() override;
    void StopVehicle() override;

    engine::Ref<engine::Transform> digPoint;
    engine::Ref<engine::Transform> roll;
    // Evaluated at the dug share of the land, 0 to 1; its clamped result blends both size and
    // position from min to max.
    engine::AnimationCurve rollSizeCurve;
    glm::vec3 minSize { 1.0f };
    glm::vec3 maxSize { 1.0f };
    glm::vec3 minPosition { 0.0f };
    glm::vec3 maxPosition { 0.0f };
    engine::Ref<VibrateInterval> vibrate;
    engine::Ref<engine::AudioSource> sound;

private:
    void Dig();

    // Set by Initialize and checked again on every dig, as the mesh may go away.
    engine::Ref<spline::SplineMesh> land_;
    rx::Disposable digger_;
};

} // namespace Game
