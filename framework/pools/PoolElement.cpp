#include "framework/pools/PoolElement.h"

#include "framework/boot/MainManager.h"
#include "framework/pools/PoolingManager.h"

namespace KV {

void PoolElement::Initialize(bool gBackOnDisable, PoolID id) {
    goBackOnDisable = gBackOnDisable;
    poolId = id;
}

void PoolElement::GoBackToPool() { MainManager::Instance().PoolingManager().GoBackToPool(*this); }

void PoolElement::Deactivator() { GetObject().SetActive(false); }

void PoolElement::OnDisable() {
    // Objects torn down with the application do not return, nor do those whose pools are
    // already gone while the scenes are torn down.
    if (isApplicationQuitting || !goBackOnDisable) return;
    MainManager* hub = MainManager::Existing();
    if (hub && hub->HasPoolingManager()) hub->PoolingManager().GoBackToPool(*this);
}

void PoolElement::OnApplicationQuit() { isApplicationQuitting = true; }

void PoolElement::OnTransformParentChanged() {
    MainManager* hub = MainManager::Existing();
    if (!hub || !hub->HasPoolingManager()) return;
    PoolingManager& pools = hub->PoolingManager();
    if (GetTransform().Parent() != pools.PoolParent()) pools.PoolElementParentChanged(*this);
}

} // namespace KV
