#pragma once

#include <glm/glm.hpp>

#include "platform/engine/objects/Behaviour.h"

namespace engine {

class ComponentRegistry;

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 3 };

// Makes its object's colliders take part in trigger contacts. A kinematic body moves only as
// code moves it; a dynamic one also falls under gravity and moves with the forces added to it
// (there are no collisions to stop it).
class Rigidbody final : public Behaviour {
public:
    static void Describe(ComponentRegistry& registry);

    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool gravity) { useGravity_ = gravity; }
    float Mass() const { return mass_; }
    // Kept above zero.
    void SetMass(float mass);
    glm::vec3 Velocity() const { return velocity_; }
    void SetVelocity(glm::vec3 velocity) { velocity_ = velocity; }

    // Ignored by kinematic bodies. Force and Acceleration act over the next fixed step.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);

protected:
    void OnEnable() override;

private:
    friend class Physics;

    // One fixed step of motion.
    void Integrate(glm::vec3 gravity, float deltaTime);

    bool isKinematic_ = false;
    bool useGravity_ = true;
    float mass_ = 1.0f;
    glm::vec3 velocity_ { 0.0f };
    glm::vec3 pendingAcceleration_ { 0.0f };
};

} // namespace engine
