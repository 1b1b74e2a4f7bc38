#pragma once

#include <cstdint>

#include "framework/pools/PoolID.h"
#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// Carried by every pooled template: the element's pool, and whether deactivating the object
// hands it back to that pool.
class PoolElement : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize(bool gBackOnDisable, PoolID poolId);

    PoolID PoolId() const { return poolId; }
    void SetPoolId(PoolID id) { poolId = id; }
    bool GoBackOnDisable() const { return goBackOnDisable; }

    void GoBackToPool();
    // Whether the object waits in its pool's queue; kept by the pool so that it is queued once.
    bool IsQueued() const { return queued_; }
    void SetQueued(bool queued) { queued_ = queued; }
    // How often its own object has been switched off: what was started for one time out of the
    // pool compares it to tell that time has ended.
    uint64_t Releases() const { return releases_; }
    // Deactivates its own object (for animation events).
    void Deactivator();

    PoolID poolId = PoolID::Currency;
    bool goBackOnDisable = false;
    bool isApplicationQuitting = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;
    void OnTransformParentChanged() override;

private:
    bool queued_ = false;
    uint64_t releases_ = 0;
};

} // namespace KV
