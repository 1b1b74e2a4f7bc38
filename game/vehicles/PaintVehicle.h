/*
 * Declares the spraying vehicle, whose hold callbacks share one timer handle and whose particles,
 * paint colour, vibration and sound are optional scene references.
 */
#pragma once

#include "framework/events/EventArgs.h"
#include "game/vehicles/ConstructionVehicle.h"
#include "platform/engine/render/PaintSphere.h"
#include "platform/rx/Disposable.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Sprays paint while the player holds, and a moment longer.
class PaintVehicle : public ConstructionVehicle {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // Seconds that the spray outlasts the release of the hold.
    static constexpr float SprayAfterRelease = 0.3f;

    void Initialize(StepArgs* args) override;
    void StartVehicle() override;
    void StopVehicle() override;

    void OnPointerDown(KV::Managers::Events::EventArgs* args);
    void OnPointerUp(KV::Managers::Events::EventArgs* args);

    engine::Ref<engine::ParticleSystem> sprayFx;
    engine::Ref<engine::PaintSphere> painter;
    engine::Ref<VibrateInterval> vibrate;
    engine::Ref<engine::AudioSource> sound;

private:
    void SetSpray(bool emit);

    // The delayed stop after a release. Disposing it before it fires leaves the spray running.
    rx::Disposable sprayDisposable_;
};

} // namespace Game
