/*
 * Declares the path-following base for characters, which leaves movement to a follower and keeps a
 * reference to the vehicle.
 */
#pragma once

#include "game/character/BaseCharacter.h"
#include "game/vehicles/ConstructionVehicle.h"
#include "game/vehicles/ConstructionVehicles.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// A character that follows a spline path and carries a vehicle.
class SplineCharacter : public BaseCharacter {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void StartCharacter() override;
    void StopCharacter() override;
    float GetProgress() const override;
    // Gives no place for step animations; a subclass that has one overrides this.
    engine::Transform* GetAnimationPoint() override { return nullptr; }
    // Records the id only and leaves the vehicle reference as it is.
    virtual void SetVehicle(ConstructionVehicles vehicleId) { VehicleId = vehicleId; }

    void SetSpline(engine::Ref<spline::SplinePath> path, double startPercent);
    // The vehicle's animator, or nullptr.
    engine::Animator* Anim() const;

    ConstructionVehicles VehicleId = ConstructionVehicles::None;
    // May be empty; Anim then returns nullptr.
    engine::Ref<ConstructionVehicle> vehicle;
    engine::Ref<spline::SplineFollower> follower;
};

} // namespace Game
