#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/events/EventArgs.h"
#include "game/farming/FarmingLand.h"
#include "game/vehicles/ConstructionVehicle.h"
#include "platform/engine/physics/Collider.h"
#include "platform/rx/Disposable.h"

namespace Game {

// A tractor that works a field with a tool while the tool is over the ground: the hoe of the
// grubber, the seeder of the planter. Its sound plays only while the player holds and the tool
// works.
class FieldTractor : public ConstructionVehicle {
public:
    // The ray looks for the ground from this far above the tool point, and this far down.
    static constexpr float RayLift = 2.0f;
    static constexpr float RayLength = 5.0f;

    void Initialize(StepArgs* args) override;
    void StartVehicle() override;
    void StopVehicle() override;

    void OnPointerDown(KV::Managers::Events::EventArgs* args);
    void OnPointerUp(KV::Managers::Events::EventArgs* args);

    bool Working() const { return working_; }

    uint32_t groundLayer = 1;
    std::string targetTag;
    engine::Ref<VibrateInterval> vibrate;
    engine::Ref<engine::AudioSource> sound;

protected:
    virtual engine::Transform* ToolPoint() const = 0;
    virtual engine::Collider* ToolTrigger() const = 0;
    virtual const std::vector<engine::Ref<engine::ParticleSystem>>& ToolEffects() const = 0;
    // The tool goes to work over the ground, or stops.
    virtual void SetTool(bool working);
    virtual void Work(Farming::FarmingLand& land) = 0;

    void SetEffects(bool emit);

private:
    void Tick();

    rx::Disposable triggerDisposable_;
    rx::Disposable toolUpdater_;
    bool working_ = false;
    bool isDown_ = false;
};

} // namespace Game
