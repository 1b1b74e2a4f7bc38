#include "framework/shop/ItemBundle.h"

#include "framework/events/EventRunner.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void ItemBundle::Describe(engine::ComponentRegistry& registry)
{
    registry.AddAsset<ItemBundle>("ItemBundle")
        .Field("bundleName", &ItemBundle::bundleName)
        .Field("bundleDescription", &ItemBundle::bundleDescription)
        .Field("bundleIcon", &ItemBundle::bundleIcon)
        .Field("bundlePrice", &ItemBundle::bundlePrice)
        .Field("items", &ItemBundle::items)
        .Field("isDefault", &ItemBundle::isDefault)
        .Field("saveName", &ItemBundle::saveName)
        .Field("saveKey", &ItemBundle::saveKey);
}

glm::vec4 ItemBundle::ItemColor(size_t index) const
{
    if (index >= items.size() || !items[index]) return glm::vec4 { 1.0f };
    return items[index]->itemColor;
}

void ItemBundle::Initialize()
{
    engine::Preferences& prefs = engine::Prefs();
    if (isDefault) {
        isOwned_ = true;
        prefs.SetInt(OwnedKey(), 1);
        for (const auto& item : items)
            if (item) item->Buy();
    } else {
        isOwned_ = prefs.GetInt(OwnedKey(), 0) == 1;
    }
    // On a fresh install the first bundle initialised takes the slot, owned or not.
    if (!prefs.HasKey(saveName)) {
        isEquipped_ = true;
        prefs.SetInt(saveName, saveKey);
    } else {
        isEquipped_ = prefs.GetInt(saveName) == saveKey;
    }
}

void ItemBundle::Buy()
{
    if (isOwned_) return;
    isOwned_ = true;
    for (const auto& item : items)
        if (item) item->Buy();
    engine::Prefs().SetInt(OwnedKey(), 1);
    (void)Managers::Events::EventRunner::SpendCurrency(0, static_cast<float>(bundlePrice), true);
}

void ItemBundle::Select()
{
    if (!isOwned_) return;
    for (const auto& item : items)
        if (item && item->IsOwned()) item->Select();
    engine::Prefs().SetInt(saveName, saveKey);
    isEquipped_ = true;
}

void ItemBundle::Unselect()
{
    engine::Preferences& prefs = engine::Prefs();
    if (prefs.HasKey(saveName) && prefs.GetInt(saveName) == saveKey) prefs.DeleteKey(saveName);
    isEquipped_ = false;
}

} // namespace KV
