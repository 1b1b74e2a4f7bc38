/*
 * Gathers forces between fixed steps and turns them into motion when Physics calls Integrate.
 * AddForce either changes the velocity at once or adds to a pending acceleration, which the next
 * Integrate uses up. Kinematic bodies skip both.
 */
#include "platform/engine/physics/Rigidbody.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/physics/Physics.h"

namespace engine {

void Rigidbody::OnEnable()
{
    Physics::Ensure();
}

void Rigidbody::SetKinematic(bool kinematic)
{
    isKinematic_ = kinematic;
    // Clears leftover motion so that a body made dynamic again starts from rest.
    if (kinematic) {
        velocity_ = glm::vec3(0.0f);
        pendingAcceleration_ = glm::vec3(0.0f);
    }
}

void Rigidbody::SetMass(float mass)
{
    // AddForce divides by the mass. Written this way round, the comparison also turns NaN into the
    // minimum.
    mass_ = mass > 1e-7f ? mass : 1e-7f;
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode)
{
    if (isKinematic_) return;
    // With mass 2 and a force of 10, Force adds an acceleration of 5, worth 0.1 of velocity over a
    // 0.02 s step, while Impulse adds 5 of velocity immediately.
    switch (mode) {
    case ForceMode::Force:
        pendingAcceleration_ += force / mass_;
        break;
    case ForceMode::Acceleration:
        pendingAcceleration_ += force;
        break;
    case ForceMode::Impulse:
        velocity_ += force / mass_;
        break;
    case ForceMode::VelocityChange:
        velocity_ += force;
        break;
    }
}

void Rigidbody::Integrate(glm::vec3 gravity, float deltaTime)
{
    if (isKinematic_) return;
    glm::vec3 acceleration = pendingAcceleration_ + (useGravity_ ? gravity : glm::vec3(0.0f));
    pendingAcceleration_ = glm::vec3(0.0f);
    // The velocity is updated before the position, so this step's acceleration already affects
    // this step's move.
    velocity_ += acceleration * deltaTime;
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + velocity_ * deltaTime);
}

void Rigidbody::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<Rigidbody>("Rigidbody")
        .Field("isKinematic", &Rigidbody::isKinematic_)
        .Field("useGravity", &Rigidbody::useGravity_)
        .Field("mass", &Rigidbody::mass_);
}

} // namespace engine
