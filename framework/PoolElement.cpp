/*
 * Sends a pooled object back to its pool when it is disabled, if Initialize asked for that.
 * Deactivator relies on this: it only switches the object off, and OnDisable does the return.
 */
#include "framework/PoolElement.h"

#include "framework/MainManager.h"
#include "framework/PoolingManager.h"

namespace KV {

void PoolElement::Initialize(bool gBackOnDisable, PoolID id) {
    goBackOnDisable = gBackOnDisable;
    poolId = id;
}

void PoolElement::GoBackToPool() { MainManager::Instance().PoolingManager().GoBackToPool(*this); }

void PoolElement::Deactivator() { GetObject().SetActive(false); }

void PoolElement::OnDisable() {
    // Objects torn down with the application do not return.
    if (isApplicationQuitting || !goBackOnDisable) return;
    GoBackToPool();
}

void PoolElement::OnApplicationQuit() { isApplicationQuitting = true; }

void PoolElement::OnTransformParentChanged() {
    PoolingManager& pools = MainManager::Instance().PoolingManager();
    // A move under the pool parent itself is not reported, only a move elsewhere.
    if (GetTransform().Parent() != pools.PoolParent()) pools.PoolElementParentChanged(*this);
}

} // namespace KV
