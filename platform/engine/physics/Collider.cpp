/*
 * Turns a collider's local centre and size into a world-space shape and intersects rays with it.
 * Shape reads the transform on each call, so nothing here has to be told when an object moves, and
 * IntersectRay picks the box or sphere test by the shape's kind. The intersection tests return -1
 * for a miss and count on a unit-length ray direction, which makes their result a distance.
 */
#include "platform/engine/physics/Collider.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <algorithm>
#include <cmath>

#include "platform/engine/objects/Object.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Columns are the rotated unit axes with no scale in them; the scale goes into the half extents
// instead.
glm::mat3 UnitAxes(const Transform& transform)
{
    return glm::mat3_cast(transform.Rotation());
}

// Slab test in the box's own frame; rays from inside miss.
float IntersectBox(const WorldShape& box, const Ray& ray)
{
    // The axes are orthonormal, so the transpose is the inverse, and the rotated direction keeps
    // its unit length.
    glm::mat3 toLocal = glm::transpose(box.axes);
    glm::vec3 origin = toLocal * (ray.origin - box.center);
    glm::vec3 direction = toLocal * ray.direction;
    float near = -Physics::Infinity;
    float far = Physics::Infinity;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces would divide by almost zero. It misses if it runs
        // outside them; otherwise they don't limit it.
        if (std::abs(direction[i]) < 1e-9f) {
            if (std::abs(origin[i]) > box.halfExtents[i]) return -1.0f;
            continue;
        }
        float t0 = (-box.halfExtents[i] - origin[i]) / direction[i];
        float t1 = (box.halfExtents[i] - origin[i]) / direction[i];
        // Keeps the latest entry and earliest exit over the three slabs. With half extents 1, a
        // ray from z = -5 along +z enters at 4 and leaves at 6.
        near = std::max(near, std::min(t0, t1));
        far = std::min(far, std::max(t0, t1));
    }
    if (near > far || near < 0.0f) return -1.0f;
    return near;
}

float IntersectSphere(const WorldShape& sphere, const Ray& ray)
{
    glm::vec3 toOrigin = ray.origin - sphere.center;
    float c = glm::dot(toOrigin, toOrigin) - sphere.radius * sphere.radius;
    if (c < 0.0f) return -1.0f;
    // Solves t² + 2bt + c = 0 for the nearer root. From 5 units before the centre of a unit
    // sphere, b = -5 and c = 24, so t = 5 - 1 = 4. A positive b means the ray points away.
    float b = glm::dot(toOrigin, ray.direction);
    float discriminant = b * b - c;
    if (b > 0.0f || discriminant < 0.0f) return -1.0f;
    return -b - std::sqrt(discriminant);
}

} // namespace

void Collider::OnEnable()
{
    Physics::Ensure();
}

void Collider::OnDisable()
{
    Physics::Forget(*this);
}

Rigidbody* Collider::AttachedRigidbody() const
{
    // Walking up the parents is repeated only when the hierarchy version has moved on; a null
    // answer is cached as well.
    uint64_t version = Object::HierarchyVersion();
    if (version != attachedRigidbodyVersion_) {
        attachedRigidbody_ = GetComponentInParent<Rigidbody>();
        attachedRigidbodyVersion_ = version;
    }
    return attachedRigidbody_;
}

float Collider::IntersectRay(const Ray& ray) const
{
    WorldShape shape = Shape();
    return shape.kind == WorldShape::Kind::Box ? IntersectBox(shape, ray) : IntersectSphere(shape, ray);
}

WorldShape BoxCollider::Shape() const
{
    const Transform& transform = GetTransform();
    WorldShape shape;
    shape.kind = WorldShape::Kind::Box;
    shape.center = transform.TransformPoint(center_);
    shape.axes = UnitAxes(transform);
    // The absolute value keeps extents positive under mirrored scales: size 1 with scale (2, -4,
    // 1) gives (1, 2, 0.5).
    shape.halfExtents = glm::abs(size_ * transform.LossyScale()) * 0.5f;
    return shape;
}

WorldShape SphereCollider::Shape() const
{
    const Transform& transform = GetTransform();
    glm::vec3 scale = glm::abs(transform.LossyScale());
    WorldShape shape;
    shape.kind = WorldShape::Kind::Sphere;
    shape.center = transform.TransformPoint(center_);
    // A sphere stays a sphere under uneven scale by taking the largest factor: radius 0.5 with
    // scale (1, -3, 2) becomes 1.5.
    shape.radius = std::abs(radius_) * std::max({ scale.x, scale.y, scale.z });
    return shape;
}

void BoxCollider::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<BoxCollider>("BoxCollider")
        .Field("isTrigger", &BoxCollider::isTrigger_)
        .Field("center", &BoxCollider::center_)
        .Field("size", &BoxCollider::size_);
}

void SphereCollider::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<SphereCollider>("SphereCollider")
        .Field("isTrigger", &SphereCollider::isTrigger_)
        .Field("center", &SphereCollider::center_)
        .Field("radius", &SphereCollider::radius_);
}

} // namespace engine
