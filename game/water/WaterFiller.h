#pragma once

#include <glm/gtc/quaternion.hpp>

#include "framework/events/EventArgs.h"
#include "game/vehicles/ConstructionVehicle.h"
#include "game/water/HoseBulger.h"
#include "game/water/Water.h"
#include "platform/rx/Disposable.h"
#include "platform/spline/SplineFollower.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Carries the level's hose head and fills the pool with the path percent; sprays and pumps
// while the player holds.
class WaterFiller : public ConstructionVehicle {
public:
    void Initialize(StepArgs* args) override;
    void StartVehicle() override;
    void StopVehicle() override;

    void OnPointerDown(KV::Managers::Events::EventArgs* args);
    void OnPointerUp(KV::Managers::Events::EventArgs* args);

    // The hose head it carries, if any.
    engine::Transform* HoseHead() const { return hoseHead_.Get(); }

    static void Describe(engine::ComponentRegistry& registry);

    engine::Ref<engine::Transform> hoseHeadPoint;
    engine::Ref<engine::ParticleSystem> waterFx;
    engine::Ref<VibrateInterval> vibrateInterval;
    engine::Ref<engine::AudioSource> sound;

protected:
    // The step is over (or the level ends): the pooled vehicle must not carry the level's hose away.
    void OnDisable() override { GiveBackHoseHead(); }

private:
    void TakeHoseHead(engine::Transform* head);
    void GiveBackHoseHead();
    void SetWaterFx(bool emit);

    engine::Ref<spline::SplineFollower> follower_;
    engine::Ref<Water> water_;
    engine::Ref<engine::Transform> hoseHead_;
    engine::Ref<HoseBulger> hoseBulger_;
    rx::Disposable waterFiller_;
    // Where the hose head was before the vehicle took it.
    engine::Ref<engine::Transform> hoseHome_;
    glm::vec3 hoseHomePosition_ { 0.0f };
    glm::quat hoseHomeRotation_ { 1.0f, 0.0f, 0.0f, 0.0f };
};

} // namespace Game
