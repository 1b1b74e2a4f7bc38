#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Ray.h"

namespace engine {

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point { 0.0f };
    float distance = 0.0f;
};

// Trigger contacts, simple body motion and ray casts over the active, enabled colliders of
// the running engine. In every fixed step, after FixedUpdate: dynamic bodies move, then the
// contacts that ended and those that began are reported. A pair is in contact when the shapes
// overlap, at least one is a trigger and at least one has a body (not the same one). A contact
// whose collider is disabled, deactivated or destroyed ends without a report, so enabling it
// again reports the contact anew.
class Physics {
public:
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static glm::vec3 Gravity();
    static void SetGravity(glm::vec3 gravity);

    // The nearest collider on a layer of the mask within `maxDistance`; a ray that starts
    // inside a collider does not hit it.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, uint32_t layerMask = AllLayers);
    // Every such hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = Infinity, uint32_t layerMask = AllLayers);
    // Through a screen point from the main camera; false without one.
    static bool RaycastFromMainCamera(
        glm::vec2 screenPoint, RaycastHit& hit, float maxDistance = Infinity, uint32_t layerMask = AllLayers);

    static bool Overlap(const WorldShape& a, const WorldShape& b);

    // Has the running engine step physics; colliders and bodies call it when enabled.
    static void Ensure();
    // Ends the collider's contacts without a report; a disabled collider calls it.
    static void Forget(const Collider& collider);

private:
    struct World;
    struct Contact;

    template<class Visit> static void ForEachLiveCollider(Visit visit);
    static void Step(World& world);
    static std::vector<Contact> CurrentContacts();
    static void Report(Collider& self, Collider& other, bool entered);
};

} // namespace engine
