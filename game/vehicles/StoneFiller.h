/*
 * Declares the stone truck: two points on the vehicle tell where stones fall and where the road
 * ends, and the private state links the hold, the road mesh and the per-frame subscription.
 */
#pragma once

#include <cstdint>

#include "framework/events/EventArgs.h"
#include "game/props/ProgressWithObjects.h"
#include "game/vehicles/ConstructionVehicle.h"
#include "platform/rx/Disposable.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplineMesh.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// A truck that drops stones wherever it is over the ground and fills the road behind it.
class StoneFiller : public ConstructionVehicle {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize(StepArgs* args) override;
    void StartVehicle() override;
    void StopVehicle() override;

    void OnPointerDown(KV::Managers::Events::EventArgs* args);
    void OnPointerUp(KV::Managers::Events::EventArgs* args);

    // Replaced in Initialize by the follower found among the parents, or by null if there is none.
    engine::Ref<spline::SplineFollower> follower;
    engine::Ref<engine::ParticleSystem> stones;
    engine::Ref<ProgressWithObjects> stonesStorage;
    engine::Ref<engine::Transform> stoneFallPoint;
    engine::Ref<engine::Transform> landClipPoint;
    // Restricts the downward ray to the layers that count as ground.
    uint32_t groundLayer = 1;
    engine::Ref<VibrateInterval> vibrate;
    engine::Ref<engine::AudioSource> sound;

private:
    void Fill();
    void SetStones(bool emit);

    // Written by the hold callbacks and read in Fill. It affects the sound but not the stones.
    bool isDown_ = false;
    engine::Ref<spline::SplineMesh> land_;
    rx::Disposable raycaster_;
};

} // namespace Game
