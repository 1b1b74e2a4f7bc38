/*
 * Exposes the shop's lists to asset data under fixed names and hands loading on to the entries
 * themselves, passing over empty references in either list.
 */
#include "framework/shop/ShopManager.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void ShopManager::Describe(engine::ComponentRegistry& registry)
{
    registry.AddAsset<ShopManager>("ShopManager")
        .Field("categories", &ShopManager::categories)
        .Field("items", &ShopManager::items)
        .Field("bundles", &ShopManager::bundles);
}

void ShopManager::Initialize()
{
    for (const auto& item : items)
        if (item) item->Initialize();
    for (const auto& bundle : bundles)
        if (bundle) bundle->Initialize();
}

} // namespace KV
