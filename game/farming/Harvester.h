/*
 * Declares a vehicle that counts the plants its trigger meets and shows the count on a gauge. The
 * public fields are registered through Describe, while the subscription, the timer, the tween and
 * the property block are private and carry state from one hit to the next.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/props/ProgressWithObjects.h"
#include "game/vehicles/ConstructionVehicle.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/Renderer.h"
#include "platform/rx/Disposable.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Harvests every plant it meets into its bin gauge, with a pulse of its body and a burst of
// particles.
class Harvester : public ConstructionVehicle {
public:
    void Initialize(StepArgs* args) override;
    void StartVehicle() override;
    void StopVehicle() override;

    int PlantCount() const { return plantCount_; }
    // Read from block_, the same value the pulse tween starts from and writes.
    float Activation() const;

    static void Describe(engine::ComponentRegistry& registry);

    std::string targetTag;
    engine::Ref<engine::Collider> harvestTrigger;
    engine::Ref<ProgressWithObjects> progress;
    engine::Ref<engine::Renderer> harvester;
    std::vector<engine::Ref<engine::ParticleSystem>> fx;
    float fxEmitTime = 0.3f;
    int bulgeMaterialIndex = 0;
    float bulgeDuration = 0.1f;
    engine::Ref<VibrateInterval> vibrate;

private:
    void Hit(engine::Collider& other);
    void Bulge();
    // An empty `then` ends the pulse; Bulge passes one only for the way up.
    void SetBulge(float target, float duration, std::function<void()> then = nullptr);
    void PlayFx();
    void SetFx(bool emit);

    rx::Disposable triggerDisposable_;
    rx::Disposable fxTimer_;
    // Plants hit since the last Initialize, repeats included.
    int plantCount_ = 0;
    bool blockTaken_ = false;
    engine::MaterialPropertyBlock block_;
    tween::Tween bulgeTween_;
};

} // namespace Game
