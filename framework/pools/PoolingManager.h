#pragma once

#include <deque>
#include <map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "framework/events/EventArgs.h"
#include "framework/pools/PoolID.h"
#include "framework/pools/ScriptablePooling.h"
#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

class PoolElement;

// One first-in-first-out queue of idle objects per PoolID, filled at start-up from the pool
// asset and grown by name when a pool runs dry. Objects are handed out active and come back
// when deactivated (pools with goBackOnDisable). Every level end brings each pooled object
// back under `poolParent` and deactivates it, so none is lost with an unloaded scene.
class PoolingManager : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize();

    // nullptr, logged, when the pool is empty and no entry of the asset bears its name.
    engine::Object* GetObjectById(PoolID poolId, glm::vec3 position, glm::quat rotation);
    engine::Object* GetObjectById(PoolID poolId);
    engine::Object* GetObjectById(PoolID poolId, const engine::Transform& at);
    engine::Object* GetObjectById(PoolID poolId, glm::vec3 position);
    engine::Object* GetObjectById(PoolID poolId, glm::vec3 position, glm::quat rotation, glm::vec3 scale);

    // At the position (or the reference's), scaled, optionally under the reference's parent,
    // with its particle system playing.
    engine::Object* GetParticleById(PoolID poolId, glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f));
    engine::Object* GetParticleById(PoolID poolId, const engine::Transform& reference, bool underReferenceParent,
        glm::vec3 scale = glm::vec3(1.0f));

    // The element calls this while its object is being deactivated: queued, not moved.
    void GoBackToPool(PoolElement& element);
    // Moved under the pool parent and queued, left active.
    void GoBackToPool(engine::Object& object);
    // Deactivated and queued under `poolId`.
    void GoBackToPool(PoolID poolId, engine::Object& object);

    void PoolElementParentChanged(PoolElement& element);
    // Level end: rescue the moved elements, then deactivate every active pooled object.
    void ResetPool(Managers::Events::EventArgs* args);
    void OnPoolElementDestroyed(PoolElement& element);
    // For a debug button: one object of `testPoolId`.
    void TestPool();

    engine::Transform* PoolParent() const { return poolParent.Get(); }
    // Idle objects waiting in the queue of `poolId`.
    size_t QueuedCount(PoolID poolId) const;

    engine::Ref<ScriptablePooling> poolingData;
    engine::Ref<engine::Transform> poolParent;
    PoolID testPoolId = PoolID::Currency;

private:
    using Queue = std::deque<engine::Ref<engine::Object>>;

    engine::Object* TakeQueued(Queue& queue);
    engine::Object* Grow(PoolID poolId, glm::vec3 position, glm::quat rotation);
    engine::Object* MakeCopy(const PoolObject& entry, PoolID poolId);
    void Enqueue(PoolID poolId, engine::Object& object);

    std::vector<engine::Ref<PoolElement>> parentsChangedPoolObjects;
    std::map<PoolID, Queue> objectPools;
    // While a copy is being set up, its deactivation must not queue it.
    bool fillingCopy = false;
};

} // namespace KV
