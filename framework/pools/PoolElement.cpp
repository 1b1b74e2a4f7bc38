#include "framework/pools/PoolElement.h"

#include "framework/boot/MainManager.h"
#include "framework/pools/PoolingManager.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void PoolElement::Initialize(bool gBackOnDisable, PoolID id)
{
    goBackOnDisable = gBackOnDisable;
    poolId = id;
}

void PoolElement::GoBackToPool()
{
    MainManager::Instance().PoolingManager().GoBackToPool(*this);
}

void PoolElement::Deactivator()
{
    GetObject().SetActive(false);
}

// Switched on by anyone: in use, whatever queue entry it still has.
void PoolElement::OnEnable()
{
    queued_ = false;
}

void PoolElement::OnDisable()
{
    // Objects torn down with the application do not return, nor do those whose pools are
    // already gone while the scenes are torn down. Only the element's own object being switched
    // off releases it: a pooled object carried by another one that is switched off stays with
    // its carrier until it is itself released.
    if (GetObject().ActiveSelf()) return;
    ++releases_;
    if (isApplicationQuitting || !goBackOnDisable) return;
    MainManager* hub = MainManager::Existing();
    if (hub && hub->HasPoolingManager()) hub->PoolingManager().GoBackToPool(*this);
}

void PoolElement::OnApplicationQuit()
{
    isApplicationQuitting = true;
}

void PoolElement::OnTransformParentChanged()
{
    MainManager* hub = MainManager::Existing();
    if (!hub || !hub->HasPoolingManager()) return;
    PoolingManager& pools = hub->PoolingManager();
    if (GetTransform().Parent() != pools.PoolParent()) pools.PoolElementParentChanged(*this);
}

void PoolElement::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<PoolElement>("PoolElement")
        .Field("poolId", &PoolElement::poolId)
        .Field("goBackOnDisable", &PoolElement::goBackOnDisable)
        .Method<&PoolElement::Deactivator>("Deactivator");
}

} // namespace KV
