/*
 * Keeps a queue of waiting copies for each PoolID and makes a new copy when a queue has nothing
 * usable. A request goes through TakeQueued or, failing that, Grow; the object is then placed and
 * switched on. A release comes back through GoBackToPool and Enqueue. The queued flag on
 * PoolElement links both paths: it prevents double entries and exposes entries whose object was
 * put to use while waiting. On LevelRestart and LevelFinish, ResetPool gathers the objects that
 * are still out.
 */
#include "framework/pools/PoolingManager.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <string>

#include "framework/boot/MainManager.h"
#include "framework/pools/PoolElement.h"
#include "platform/engine/loop/Console.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/scenes/Scenes.h"

namespace KV {

using Managers::Events::BusCallback;

void PoolingManager::Initialize()
{
    if (!poolingData) throw std::logic_error("PoolingManager: 'poolingData' is not set");
    const auto& entries = poolingData->poolObjects;
    for (size_t k = 0; k < entries.size(); ++k) {
        // Here an entry's position decides its pool, while Grow finds the entry by name, so the
        // order and the names in the asset must both agree with PoolID.
        auto poolId = static_cast<PoolID>(k);
        // Indexing creates the queue, so an entry with an objectCount of 0 still gets an empty
        // one.
        objectPools[poolId];
        for (int32_t i = 0; i < entries[k].objectCount; ++i) {
            engine::Object* copy = MakeCopy(entries[k], poolId);
            // A failed copy ends the filling of this pool only; later requests fall back to Grow.
            if (!copy) break;
            Enqueue(poolId, *copy);
        }
    }
    auto& bus = MainManager::Instance().EventManager();
    bus.Register(EventTypes::LevelRestart, BusCallback::Bind<&PoolingManager::ResetPool>(this), false);
    bus.Register(EventTypes::LevelFinish, BusCallback::Bind<&PoolingManager::ResetPool>(this), false);
}

// The element learns its pool before the copy is deactivated, and that deactivation queues
// nothing: the caller queues the copy once.
engine::Object* PoolingManager::MakeCopy(const PoolObject& entry, PoolID poolId)
{
    engine::Object* copy = engine::Instantiate(entry.objectTemplate, poolParent.Get());
    if (!copy) return nullptr;
    auto* element = copy->GetComponent<PoolElement>();
    if (!element) {
        // The copy already exists under poolParent, so it is destroyed before the throw instead of
        // being left behind.
        engine::Destroy(*copy);
        throw std::logic_error("PoolingManager: the template of pool '" + entry.poolName + "' has no PoolElement");
    }
    element->Initialize(entry.goBackOnDisable, poolId);
    // Switching the copy off can fire the element's OnDisable, which calls GoBackToPool when
    // goBackOnDisable is set. The flag makes that call return at once; otherwise a copy made by
    // Grow would be queued just as it is being handed out.
    fillingCopy = true;
    copy->SetActive(false);
    fillingCopy = false;
    return copy;
}

void PoolingManager::Enqueue(PoolID poolId, engine::Object& object)
{
    if (auto* element = object.GetComponent<PoolElement>()) {
        // The same release can arrive both from OnDisable and from a direct call; only the first
        // adds an entry.
        if (element->IsQueued()) return;
        element->SetQueued(true);
    }
    objectPools[poolId].emplace_back(&object);
}

// An entry whose element was switched on again while it waited is in use: it is skipped, and
// the element is queued anew when it is released again.
engine::Object* PoolingManager::TakeQueued(Queue& queue)
{
    while (!queue.empty()) {
        engine::Object* object = queue.front().Get();
        // The entry is removed before it is checked, so destroyed objects and stale entries are
        // cleared out as they are met.
        queue.pop_front();
        if (!object || object->IsDestroying()) continue;
        auto* element = object->GetComponent<PoolElement>();
        if (!element || !element->IsQueued()) continue;
        // From here the element counts as in use, and its next release can queue it again.
        element->SetQueued(false);
        return object;
    }
    return nullptr;
}

engine::Object* PoolingManager::Grow(PoolID poolId, glm::vec3 position, glm::quat rotation)
{
    auto name = PoolIdName(poolId);
    const PoolObject* entry = nullptr;
    if (name && poolingData)
        for (const PoolObject& candidate : poolingData->poolObjects)
            if (candidate.poolName == *name) {
                // The first entry with the name wins if there are several.
                entry = &candidate;
                break;
            }
    if (!entry) {
        engine::Console::Error("PoolingManager: pool " + std::to_string(static_cast<int32_t>(poolId)) +
                " is empty and no pool entry bears its name",
            this);
        return nullptr;
    }
    // The new copy skips the queue and goes to the caller still switched off; it first enters the
    // queue when it is released.
    engine::Object* copy = MakeCopy(*entry, poolId);
    if (!copy) return nullptr;
    copy->GetTransform().SetPosition(position);
    copy->GetTransform().SetRotation(rotation);
    return copy;
}

engine::Object* PoolingManager::GetObjectById(PoolID poolId, glm::vec3 position, glm::quat rotation)
{
    engine::Object* object = TakeQueued(objectPools[poolId]);
    if (object) {
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetRotation(rotation);
    } else {
        object = Grow(poolId, position, rotation);
        if (!object) return nullptr;
    }
    // Activation comes after placement on both branches, so code that runs on enabling sees the
    // new position and rotation.
    object->SetActive(true);
    return object;
}

engine::Object* PoolingManager::GetObjectById(PoolID poolId)
{
    // The quaternion's first argument is w, so this is the identity rotation.
    return GetObjectById(poolId, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
}

engine::Object* PoolingManager::GetObjectById(PoolID poolId, const engine::Transform& at)
{
    return GetObjectById(poolId, at.Position(), at.Rotation());
}

engine::Object* PoolingManager::GetObjectById(PoolID poolId, glm::vec3 position)
{
    return GetObjectById(poolId, position, glm::quat(1, 0, 0, 0));
}

engine::Object* PoolingManager::GetObjectById(PoolID poolId, glm::vec3 position, glm::quat rotation, glm::vec3 scale)
{
    // The overload without a scale switches the object on itself, so building on it would enable
    // the object with its previous scale. Here the scale is set first and activation comes last.
    engine::Object* object = TakeQueued(objectPools[poolId]);
    if (!object) object = Grow(poolId, position, rotation);
    if (!object) return nullptr;
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(rotation);
    object->GetTransform().SetLocalScale(scale);
    object->SetActive(true);
    return object;
}

engine::Object* PoolingManager::GetParticleById(PoolID poolId, glm::vec3 position, glm::vec3 scale)
{
    engine::Object* object = GetObjectById(poolId, position, glm::quat(1, 0, 0, 0), scale);
    // An object without a particle system is still returned; there is just nothing to play.
    if (object)
        if (auto* particles = object->GetComponent<engine::ParticleSystem>()) particles->Play();
    return object;
}

engine::Object* PoolingManager::GetParticleById(
    PoolID poolId, const engine::Transform& reference, bool underReferenceParent, glm::vec3 scale)
{
    engine::Object* object = GetObjectById(poolId, reference.Position(), glm::quat(1, 0, 0, 0), scale);
    if (!object) return nullptr;
    // Moving the object out from under poolParent makes its element report to
    // PoolElementParentChanged, which is how ResetPool finds it again.
    if (underReferenceParent) object->GetTransform().SetParent(reference.Parent(), true);
    if (auto* particles = object->GetComponent<engine::ParticleSystem>()) particles->Play();
    return object;
}

void PoolingManager::GoBackToPool(PoolElement& element)
{
    if (fillingCopy) return;
    // Only queues the object and leaves its parent alone; one carried elsewhere is brought home by
    // ResetPool.
    Enqueue(element.PoolId(), element.GetObject());
}

void PoolingManager::GoBackToPool(engine::Object& object)
{
    auto* element = object.GetComponent<PoolElement>();
    if (!element) {
        engine::Console::Error("PoolingManager: '" + object.Name() + "' is not a pooled object", this);
        return;
    }
    object.GetTransform().SetParent(poolParent.Get(), true);
    Enqueue(element->PoolId(), object);
}

void PoolingManager::GoBackToPool(PoolID poolId, engine::Object& object)
{
    // For an active object with goBackOnDisable set, this already queues it through OnDisable, in
    // its element's own pool, and the Enqueue below finds the flag set and adds nothing. Without
    // goBackOnDisable, the call below makes the entry.
    object.SetActive(false);
    Enqueue(poolId, object);
}

void PoolingManager::PoolElementParentChanged(PoolElement& element)
{
    // An element that moves several times is recorded several times, which is harmless: ResetPool
    // then sets the same parent again.
    parentsChangedPoolObjects.emplace_back(&element);
}

void PoolingManager::ResetPool(Managers::Events::EventArgs*)
{
    if (!poolParent) throw std::logic_error("PoolingManager: 'poolParent' is not set");
    std::vector<engine::Ref<PoolElement>> moved;
    // The list is emptied before the loop, so parent changes reported while elements are being
    // moved go into a fresh list and cannot disturb the iteration.
    moved.swap(parentsChangedPoolObjects);
    for (const auto& entry : moved)
        if (PoolElement* element = entry.Get()) element->GetTransform().SetParent(poolParent.Get(), true);
    engine::Object& parent = poolParent->GetObject();
    // The moved elements are back under poolParent by now, so this search reaches them too.
    // Switching one off queues it through its OnDisable if goBackOnDisable is set.
    for (PoolElement* element : parent.GetComponentsInChildren<PoolElement>()) {
        engine::Object& object = element->GetObject();
        // If poolParent itself carried an element, switching it off would hide the whole pool, so
        // it is passed over.
        if (&object != &parent && object.ActiveSelf()) object.SetActive(false);
    }
}

void PoolingManager::OnPoolElementDestroyed(PoolElement& element)
{
    engine::Console::Info("element Destroyed : " + element.Name(), this);
}

void PoolingManager::TestPool()
{
    GetObjectById(testPoolId);
}

size_t PoolingManager::QueuedCount(PoolID poolId) const
{
    // A lookup with find leaves the map unchanged, where indexing would add an empty queue.
    auto found = objectPools.find(poolId);
    if (found == objectPools.end()) return 0;
    // The queue's size would be too high, as stale entries stay in it until TakeQueued meets them:
    // of three entries, with one destroyed and one switched on again, the count is 1.
    size_t count = 0;
    for (const auto& entry : found->second)
        if (const engine::Object* object = entry.Get())
            if (const auto* element = object->GetComponent<PoolElement>(); element && element->IsQueued()) ++count;
    return count;
}

void PoolingManager::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<PoolingManager>("PoolingManager")
        .Field("poolingData", &PoolingManager::poolingData)
        .Field("poolParent", &PoolingManager::poolParent)
        .Field("testPoolId", &PoolingManager::testPoolId)
        .Method<&PoolingManager::TestPool>("TestPool");
}

} // namespace KV
