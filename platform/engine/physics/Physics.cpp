/*
 * Moves bodies, finds which colliders touch, and reports the changes since the previous step; ray
 * casts query the same live colliders on demand. The state sits in one World per engine, which
 * Ensure brings into being and the other calls look up. Step integrates first, then compares the
 * contacts found now with the stored ones, stores the new list and only then runs listeners.
 * Listeners may disable or destroy colliders, so contacts hold Refs that are read again before
 * each delivery.
 */
#include "platform/engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "platform/engine/loop/PerEngine.h"
#include "platform/engine/objects/ErrorBoundary.h"
#include "platform/engine/objects/LayerTable.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scenes/SceneSearch.h"

namespace engine {

// A contact outlives the step that found it, so each side is a Ref; Step drops a pair once either
// side reads as null.
struct Physics::Contact {
    Ref<Collider> a;
    Ref<Collider> b;
};

struct Physics::World {
    static constexpr FramePhase StepPhase = FramePhase::Physics;

    glm::vec3 gravity { 0.0f, -9.81f, 0.0f };
    std::vector<Contact> contacts;
    SceneSearch<Collider> colliders;
    SceneSearch<Rigidbody> bodies;

    void Step() { Physics::Step(*this); }
};

namespace {

using PairKey = std::pair<const Collider*, const Collider*>;

// Orders the two pointers so that (a, b) and (b, a) give the same key. The order in which a pair
// is found can differ between steps, and without this it would look like an end and a new start.
PairKey KeyOf(const Collider* a, const Collider* b)
{
    return a < b ? PairKey { a, b } : PairKey { b, a };
}

bool Live(const Collider* collider)
{
    return collider && collider->IsActiveAndEnabled();
}

// Projects both boxes on the axis and compares the centre distance with the sum of their half
// widths. Exact touching is not separation: aligned unit cubes with centres 1.0 apart overlap, at
// 1.1 they don't.
bool SeparatedOnAxis(const WorldShape& a, const WorldShape& b, glm::vec3 axis)
{
    float length = glm::length(axis);
    // The cross product of parallel edges is almost zero and has no direction to test. Answering
    // "not separated" leaves the decision to the other axes.
    if (length < 1e-6f) return false;
    axis /= length;
    auto reach = [&axis](const WorldShape& box) {
        return std::abs(glm::dot(box.axes[0], axis)) * box.halfExtents.x +
            std::abs(glm::dot(box.axes[1], axis)) * box.halfExtents.y +
            std::abs(glm::dot(box.axes[2], axis)) * box.halfExtents.z;
    };
    return std::abs(glm::dot(b.center - a.center, axis)) > reach(a) + reach(b);
}

// Separating axis test for two oriented boxes: three face axes of each and nine edge cross
// products, 15 in all. One separating axis proves a gap; overlap needs all of them to fail.
bool BoxesOverlap(const WorldShape& a, const WorldShape& b)
{
    for (int i = 0; i < 3; ++i) {
        if (SeparatedOnAxis(a, b, a.axes[i]) || SeparatedOnAxis(a, b, b.axes[i])) return false;
        for (int j = 0; j < 3; ++j)
            if (SeparatedOnAxis(a, b, glm::cross(a.axes[i], b.axes[j]))) return false;
    }
    return true;
}

bool BoxSphereOverlap(const WorldShape& box, const WorldShape& sphere)
{
    glm::vec3 local = glm::transpose(box.axes) * (sphere.center - box.center);
    // Clamping the centre in the box's frame gives the nearest point of the box. With half extents
    // 1 and a centre at (3, 0, 0), that is (1, 0, 0), so a radius of 2 just touches. A centre
    // inside the box gives a zero gap.
    glm::vec3 closest = glm::clamp(local, -box.halfExtents, box.halfExtents);
    glm::vec3 gap = local - closest;
    return glm::dot(gap, gap) <= sphere.radius * sphere.radius;
}

} // namespace

// Without the module no collider was ever enabled in this engine.
template<class Visit> void Physics::ForEachLiveCollider(Visit visit)
{
    World* world = PerEngine<World>::Find();
    if (!world) return;
    for (Collider* collider : world->colliders.Found())
        if (collider->IsActiveAndEnabled()) visit(*collider);
}

glm::vec3 Physics::Gravity()
{
    return PerEngine<World>::Get().gravity;
}
void Physics::SetGravity(glm::vec3 gravity)
{
    PerEngine<World>::Get().gravity = gravity;
}
void Physics::Ensure()
{
    PerEngine<World>::Get();
}

void Physics::Forget(const Collider& collider)
{
    // Looks the world up without creating one, since without a world there are no contacts to
    // drop.
    World* world = PerEngine<World>::Find();
    if (!world) return;
    std::erase_if(world->contacts,
        [&collider](const Contact& contact) { return contact.a.Get() == &collider || contact.b.Get() == &collider; });
}

bool Physics::Overlap(const WorldShape& a, const WorldShape& b)
{
    using Kind = WorldShape::Kind;
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) {
        glm::vec3 gap = a.center - b.center;
        float reach = a.radius + b.radius;
        // Compares squares to avoid a square root: radii 1 and 2 with centres 3 apart give 9 <= 9,
        // a touch.
        return glm::dot(gap, gap) <= reach * reach;
    }
    if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxesOverlap(a, b);
    // The mixed test takes the box first, so the arguments are swapped when the sphere is a.
    return a.kind == Kind::Box ? BoxSphereOverlap(a, b) : BoxSphereOverlap(b, a);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask)
{
    std::vector<RaycastHit> hits;
    ForEachLiveCollider([&](Collider& collider) {
        if (!LayerTable::InMask(layerMask, collider.GetObject().Layer())) return;
        float distance = collider.IntersectRay(ray);
        // Negative distances are misses. The limit is inclusive, so a hit at exactly maxDistance
        // counts.
        if (distance >= 0.0f && distance <= maxDistance)
            hits.push_back({ &collider, ray.GetPoint(distance), distance });
    });
    // Stable, so hits at equal distance keep the order in which the colliders were visited.
    std::stable_sort(
        hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask)
{
    // Collects and sorts every hit to take the first, so the cost is that of RaycastAll. On a
    // miss, hit is left untouched.
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::RaycastFromMainCamera(glm::vec2 screenPoint, RaycastHit& hit, float maxDistance, uint32_t layerMask)
{
    Camera* camera = Camera::Main();
    return camera && Raycast(camera->ScreenPointToRay(screenPoint), hit, maxDistance, layerMask);
}

std::vector<Physics::Contact> Physics::CurrentContacts()
{
    // Only pairs with a body can touch, so bodies are met with everything else once. Each shape
    // is computed once a pass.
    struct Live {
        Collider* collider;
        Rigidbody* body;
        WorldShape shape;
    };
    std::vector<Live> bodied;
    std::vector<Live> unbodied;
    ForEachLiveCollider([&](Collider& collider) {
        Rigidbody* body = collider.AttachedRigidbody();
        (body ? bodied : unbodied).push_back({ &collider, body, collider.Shape() });
    });
    std::vector<Contact> found;
    auto consider = [&found](const Live& a, const Live& b) {
        // The flag test comes first and spares two solid colliders the overlap test.
        if ((a.collider->IsTrigger() || b.collider->IsTrigger()) && Overlap(a.shape, b.shape))
            found.push_back({ *a.collider, *b.collider });
    };
    // Starting j after i meets each bodied pair once. Two bodied colliders of different bodies and
    // three unbodied ones make 1 + 6 = 7 candidates; the unbodied are never paired with each
    // other. Colliders sharing a body are parts of one thing and are skipped.
    for (size_t i = 0; i < bodied.size(); ++i) {
        for (size_t j = i + 1; j < bodied.size(); ++j)
            if (bodied[i].body != bodied[j].body) consider(bodied[i], bodied[j]);
        for (const Live& other : unbodied)
            consider(bodied[i], other);
    }
    return found;
}

void Physics::Step(World& world)
{
    float deltaTime = Time().FixedDeltaTime();
    // Bodies move before the shapes are computed, so contacts reflect this step's positions.
    for (Rigidbody* body : world.bodies.Found())
        if (body->IsActiveAndEnabled()) body->Integrate(world.gravity, deltaTime);

    std::vector<Contact> current = CurrentContacts();
    std::set<PairKey> now;
    for (const Contact& contact : current)
        now.insert(KeyOf(contact.a.Get(), contact.b.Get()));
    std::set<PairKey> before;
    std::vector<Contact> ended;
    for (const Contact& contact : world.contacts) {
        Collider* a = contact.a.Get();
        Collider* b = contact.b.Get();
        // A pair with a dead side is left out of both sets, so it produces no exit report.
        if (!Live(a) || !Live(b)) continue;
        before.insert(KeyOf(a, b));
        // A pair also ends here without any movement, for example when neither collider is a
        // trigger any more.
        if (!now.contains(KeyOf(a, b))) ended.push_back(contact);
    }
    std::vector<Contact> began;
    for (const Contact& contact : current)
        if (!before.contains(KeyOf(contact.a.Get(), contact.b.Get()))) began.push_back(contact);
    // Stored before any listener runs: a listener that disables a collider reaches Forget, which
    // must edit the new list. The loops below walk local vectors, which Forget doesn't touch.
    world.contacts = std::move(current);

    auto reportBoth = [](const Contact& contact, bool entered) {
        // Both Refs are read again for the second report, because the first one may have destroyed
        // either collider.
        if (Collider* a = contact.a.Get(); a && contact.b.Get()) Report(*a, *contact.b.Get(), entered);
        if (Collider* b = contact.b.Get(); b && contact.a.Get()) Report(*b, *contact.a.Get(), entered);
    };
    for (const Contact& contact : ended)
        reportBoth(contact, false);
    for (const Contact& contact : began)
        reportBoth(contact, true);
}

// The collider's own listeners first, then every behaviour of its object.
void Physics::Report(Collider& self, Collider& other, bool entered)
{
    // An earlier report in the same step may have disabled this collider.
    if (!self.IsActiveAndEnabled()) return;
    Guarded(self, entered ? "OnTriggerEnter" : "OnTriggerExit", [&] {
        if (entered)
            self.triggerEntered_.Raise(other);
        else
            self.triggerExited_.Raise(other);
    });
    // Receivers are gathered up front because a handler may add or remove components, which would
    // upset a loop by index.
    std::vector<Ref<Behaviour>> receivers;
    Object& object = self.GetObject();
    for (size_t i = 0; i < object.ComponentCount(); ++i)
        if (Behaviour* behaviour = object.ComponentAt(i).AsBehaviour()) receivers.emplace_back(behaviour);
    Ref<Collider> otherRef(other);
    for (const Ref<Behaviour>& receiver : receivers) {
        // Both ends are looked up again for each receiver, since the previous handler may have
        // destroyed them.
        Behaviour* behaviour = receiver.Get();
        Collider* stillOther = otherRef.Get();
        if (!behaviour || !stillOther) continue;
        if (entered)
            behaviour->DeliverTriggerEnter(*stillOther);
        else
            behaviour->DeliverTriggerExit(*stillOther);
    }
}

} // namespace engine
