#pragma once

#include "framework/pools/PoolID.h"
#include "platform/engine/objects/Behaviour.h"

namespace KV {

// Carried by every pooled template: the element's pool, and whether deactivating the object
// hands it back to that pool.
class PoolElement : public engine::Behaviour {
public:
    void Initialize(bool gBackOnDisable, PoolID poolId);

    PoolID PoolId() const { return poolId; }
    void SetPoolId(PoolID id) { poolId = id; }
    bool GoBackOnDisable() const { return goBackOnDisable; }

    void GoBackToPool();
    // Deactivates its own object (for animation events).
    void Deactivator();

    PoolID poolId = PoolID::Currency;
    bool goBackOnDisable = false;
    bool isApplicationQuitting = false;

protected:
    void OnDisable() override;
    void OnApplicationQuit() override;
    void OnTransformParentChanged() override;
};

} // namespace KV
