#pragma once

#include <glm/vec3.hpp>

#include "game/vehicles/ConstructionVehicle.h"
#include "platform/rx/Disposable.h"
#include "platform/spline/SplineFollower.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Pours a cement jet that trails the truck at a fixed share of the path.
class CementVehicle : public ConstructionVehicle {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize(StepArgs* args) override;
    void StartVehicle() override;
    void StopVehicle() override;

    engine::Ref<engine::ParticleSystem> cement;
    engine::Ref<engine::Transform> cementPoint;
    glm::vec3 offset { 0.0f };
    engine::Ref<VibrateInterval> vibrate;
    engine::Ref<engine::AudioSource> sound;

private:
    void SetCement(bool emit);
    void PlaceJet();

    engine::Ref<spline::SplineFollower> follower_;
    double percentDis_ = 0.0;
    rx::Disposable cementUpdater_;
};

} // namespace Game
