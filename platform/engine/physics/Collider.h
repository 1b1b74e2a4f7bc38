#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "base/Event.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/physics/Ray.h"

namespace engine {

class ComponentRegistry;
class Rigidbody;

// A collider's shape in the world: an oriented box or a sphere.
struct WorldShape {
    enum class Kind { Box, Sphere } kind = Kind::Box;
    glm::vec3 center { 0.0f };
    glm::mat3 axes { 1.0f }; // box: unit axes in its columns
    glm::vec3 halfExtents { 0.0f };
    float radius = 0.0f;
};

// A volume for trigger contacts and ray casts. Contacts start and end in the physics step of
// the fixed steps; each start and end is reported once to the behaviours of both objects and
// through the collider's own events.
class Collider : public Behaviour {
public:
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger) { isTrigger_ = trigger; }
    // The body on this object or the nearest active one above it.
    Rigidbody* AttachedRigidbody() const;

    // Raised with the other collider.
    base::Event<Collider&>& TriggerEntered() { return triggerEntered_; }
    base::Event<Collider&>& TriggerExited() { return triggerExited_; }

    virtual WorldShape Shape() const = 0;
    // The distance along the ray to the surface (0 from inside), or a negative number.
    float IntersectRay(const Ray& ray) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The shapes' field lists read it.
    bool isTrigger_ = false;

private:
    friend class Physics;

    // The search's answer, valid while the hierarchy is unchanged.
    mutable Rigidbody* attachedRigidbody_ = nullptr;
    mutable uint64_t attachedRigidbodyVersion_ = UINT64_MAX;
    base::Event<Collider&> triggerEntered_;
    base::Event<Collider&> triggerExited_;
};

class BoxCollider final : public Collider {
public:
    static void Describe(ComponentRegistry& registry);

    glm::vec3 Center() const { return center_; }
    void SetCenter(glm::vec3 center) { center_ = center; }
    glm::vec3 Size() const { return size_; }
    void SetSize(glm::vec3 size) { size_ = size; }

    WorldShape Shape() const override;

private:
    glm::vec3 center_ { 0.0f };
    glm::vec3 size_ { 1.0f };
};

class SphereCollider final : public Collider {
public:
    static void Describe(ComponentRegistry& registry);

    glm::vec3 Center() const { return center_; }
    void SetCenter(glm::vec3 center) { center_ = center; }
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    WorldShape Shape() const override;

private:
    glm::vec3 center_ { 0.0f };
    float radius_ = 0.5f;
};

} // namespace engine
